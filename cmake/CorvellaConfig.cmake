# Build-time configuration: addresses and the feedback recipient, fixed per build.
# Defaults use reserved example domains; a release build sets the real ones.
set(CORVELLA_STORE_PAGE_URL "https://apps.example.com/app/corvella/id0000000000"
    CACHE STRING "The app's page in the store")
set(CORVELLA_DEVELOPER_PAGE_URL "https://apps.example.com/developer/corvella"
    CACHE STRING "The maker's page listing their other apps")
set(CORVELLA_PRIVACY_POLICY_URL "https://corvella.example.org/privacy"
    CACHE STRING "The privacy policy document")
set(CORVELLA_TERMS_OF_USE_URL "https://corvella.example.org/terms"
    CACHE STRING "The terms of use document")
set(CORVELLA_FEEDBACK_RECIPIENT "feedback@corvella.example.org"
    CACHE STRING "Where the feedback mail goes")
set(CORVELLA_REMOTE_CONFIG_URL "https://corvella.example.org/config.json"
    CACHE STRING "The remote configuration document fetched at every launch")
set(CORVELLA_UPDATE_STORE_URL "https://apps.example.com/app/corvella/id0000000000"
    CACHE STRING "The store page the update prompt opens")

foreach(url CORVELLA_STORE_PAGE_URL CORVELLA_DEVELOPER_PAGE_URL CORVELLA_PRIVACY_POLICY_URL
            CORVELLA_TERMS_OF_USE_URL CORVELLA_REMOTE_CONFIG_URL CORVELLA_UPDATE_STORE_URL)
  if(NOT "${${url}}" MATCHES "^https://")
    message(FATAL_ERROR "${url} must be an https address, got '${${url}}'")
  endif()
endforeach()

set(CORVELLA_GENERATED_DIR "${CMAKE_BINARY_DIR}/generated")
configure_file("${CMAKE_SOURCE_DIR}/cmake/BuildConfig.h.in"
               "${CORVELLA_GENERATED_DIR}/corvella/BuildConfig.h" @ONLY)
