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
    CACHE STRING "The remote configuration document fetched at every launch; empty: no fetch")
set(CORVELLA_UPDATE_STORE_URL "https://apps.example.com/app/corvella/id0000000000"
    CACHE STRING "The store page the update prompt opens")
set(CORVELLA_HOMEPAGE_URL "https://corvella.example.org"
    CACHE STRING "The app's home page, named in the package and its AppStream metadata")
set(CORVELLA_SCREENSHOTS_URL "https://corvella.example.org/screenshots"
    CACHE STRING "Where the screenshot tour's pictures are published for software centres")

foreach(url CORVELLA_STORE_PAGE_URL CORVELLA_DEVELOPER_PAGE_URL CORVELLA_PRIVACY_POLICY_URL
            CORVELLA_TERMS_OF_USE_URL CORVELLA_REMOTE_CONFIG_URL CORVELLA_UPDATE_STORE_URL
            CORVELLA_HOMEPAGE_URL CORVELLA_SCREENSHOTS_URL)
  # A packager may switch the launch-time fetch off with an empty address.
  if(url STREQUAL "CORVELLA_REMOTE_CONFIG_URL" AND "${${url}}" STREQUAL "")
    continue()
  endif()
  if(NOT "${${url}}" MATCHES "^https://")
    message(FATAL_ERROR "${url} must be an https address, got '${${url}}'")
  endif()
endforeach()

# The app's reverse-DNS id: its desktop entry, icon and AppStream component
# are named after it, and the running window says which entry it belongs to.
set(CORVELLA_APP_ID "org.example.corvella" CACHE STRING "Reverse-DNS application id")
if(NOT CORVELLA_APP_ID MATCHES "^[A-Za-z][A-Za-z0-9_-]*(\\.[A-Za-z0-9_-]+)+$")
  message(FATAL_ERROR "CORVELLA_APP_ID must be a reverse-DNS name like org.example.corvella, got '${CORVELLA_APP_ID}'")
endif()

set(CORVELLA_GENERATED_DIR "${CMAKE_BINARY_DIR}/generated")
configure_file("${CMAKE_SOURCE_DIR}/cmake/BuildConfig.h.in"
               "${CORVELLA_GENERATED_DIR}/corvella/BuildConfig.h" @ONLY)


# The languages Corvella speaks besides its source English: one catalogue
# each under translations/. English has one too, for its plural forms.
set(CORVELLA_LANGUAGES en de fr es ar)
set(CORVELLA_TRANSLATIONS "")
foreach(language IN LISTS CORVELLA_LANGUAGES)
  list(APPEND CORVELLA_TRANSLATIONS "${PROJECT_SOURCE_DIR}/translations/corvella_${language}.ts")
endforeach()
