<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
    <context>
        <name>Alert</name>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>AmountField</name>
        <message>
            <source>Bill</source>
            <translation>Bill</translation>
        </message>
        <message>
            <source>Bill amount</source>
            <translation>Bill amount</translation>
        </message>
        <message>
            <source>Clear amount</source>
            <translation>Clear amount</translation>
        </message>
    </context>
    <context>
        <name>Calculator</name>
        <message>
            <source>Tip - %1</source>
            <comment>The tip label above the slider; %1 is the percentage with its sign as the user's locale writes it (15%).</comment>
            <translation>Tip - %1</translation>
        </message>
        <message>
            <source>Receipt | %1</source>
            <comment>The receipt's first line; %1 is the date.</comment>
            <translation>Receipt | %1</translation>
        </message>
        <message>
            <source>Subtotal: %1</source>
            <comment>A receipt line; %1 is the bill as typed, with its currency symbol.</comment>
            <translation>Subtotal: %1</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <comment>A receipt line; %1 is the tip label (Tip - 15%), %2 the tip's amount.</comment>
            <translation>%1: %2</translation>
        </message>
        <message>
            <source>Total: %1</source>
            <comment>A receipt line; %1 is the total bill.</comment>
            <translation>Total: %1</translation>
        </message>
        <message>
            <source>People: %1</source>
            <comment>A receipt line; %1 is the number of persons the bill is split between.</comment>
            <translation>People: %1</translation>
        </message>
        <message>
            <source>You Pay: %1</source>
            <comment>A receipt line; %1 is what each person pays.</comment>
            <translation>You Pay: %1</translation>
        </message>
        <message>
            <source>Calculated using Corvella on the App Store:</source>
            <comment>The receipt's closing line; the store's address follows on the next line.</comment>
            <translation>Calculated using Corvella on the App Store:</translation>
        </message>
    </context>
    <context>
        <name>ClearButton</name>
        <message>
            <source>Clear</source>
            <translation>Clear</translation>
        </message>
    </context>
    <context>
        <name>CalculatorPage</name>
        <message>
            <source>Tip</source>
            <translation>Tip</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Round total</source>
            <translation>Round total</translation>
        </message>
        <message>
            <source>Tip per person</source>
            <translation>Tip per person</translation>
        </message>
        <message>
            <source>Total per person</source>
            <translation>Total per person</translation>
        </message>
        <message>
            <source>Round share</source>
            <translation>Round share</translation>
        </message>
        <message>
            <source>Round total down</source>
            <translation>Round total down</translation>
        </message>
        <message>
            <source>Round total up</source>
            <translation>Round total up</translation>
        </message>
        <message>
            <source>Round share down</source>
            <translation>Round share down</translation>
        </message>
        <message>
            <source>Round share up</source>
            <translation>Round share up</translation>
        </message>
    </context>
    <context>
        <name>SideMenuPage</name>
        <message>
            <source>Menu</source>
            <translation>Menu</translation>
        </message>
        <message>
            <source>Close menu</source>
            <translation>Close menu</translation>
        </message>
    </context>
    <context>
        <name>RatingInvitation</name>
        <message>
            <source>Enjoying %1?</source>
            <translation>Enjoying %1?</translation>
        </message>
        <message>
            <source>Tap Rate to tell others what you think of it on its store page.</source>
            <translation>Tap Rate to tell others what you think of it on its store page.</translation>
        </message>
        <message>
            <source>Not Now</source>
            <translation>Not Now</translation>
        </message>
        <message>
            <source>Rate</source>
            <translation>Rate</translation>
        </message>
    </context>
    <context>
        <name>Menu</name>
        <message>
            <source>Theme</source>
            <translation>Theme</translation>
        </message>
        <message>
            <source>Maximum Tip</source>
            <translation>Maximum Tip</translation>
        </message>
        <message>
            <source>Maximum Split</source>
            <translation>Maximum Split</translation>
        </message>
        <message>
            <source>Rate Us</source>
            <translation>Rate Us</translation>
        </message>
        <message>
            <source>Share</source>
            <translation>Share</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Help</translation>
        </message>
        <message>
            <source>More Apps</source>
            <translation>More Apps</translation>
        </message>
        <message>
            <source>Privacy Policy</source>
            <translation>Privacy Policy</translation>
        </message>
        <message>
            <source>Terms Of Use</source>
            <translation>Terms Of Use</translation>
        </message>
        <message>
            <source>Hey! I recommend you to download the best Corvella App.</source>
            <translation>Hey! I recommend you to download the best Corvella App.</translation>
        </message>
        <message>
            <source>Alert</source>
            <translation>Alert</translation>
        </message>
        <message>
            <source>Mail not setup, please set and try again.</source>
            <translation>Mail not setup, please set and try again.</translation>
        </message>
        <message>
            <source>Select Maximum Tip</source>
            <translation>Select Maximum Tip</translation>
        </message>
        <message>
            <source>Select Maximum Split</source>
            <translation>Select Maximum Split</translation>
        </message>
    </context>
    <context>
        <name>MenuActions</name>
        <message>
            <source>%1 recommendation</source>
            <extracomment>The name a saved recommendation is offered under, before ".txt"; %1 is the app's name.</extracomment>
            <translation>%1 recommendation</translation>
        </message>
    </context>
    <context>
        <name>NavigationBar</name>
        <message>
            <source>‹ Back</source>
            <translation>‹ Back</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Back</translation>
        </message>
    </context>
    <context>
        <name>Onboarding</name>
        <message>
            <source>No more stressful bill-splitting</source>
            <translation>No more stressful bill-splitting</translation>
        </message>
        <message>
            <source>Round off to the nearest dollar</source>
            <translation>Round off to the nearest dollar</translation>
        </message>
        <message>
            <source>Personalize app to your taste</source>
            <translation>Personalize app to your taste</translation>
        </message>
        <message>
            <source>Support us to grow </source>
            <translation>Support us to grow </translation>
        </message>
        <message>
            <source>Simplifies dining out with friends by handling tip
calculation and bill splitting.</source>
            <translation>Simplifies dining out with friends by handling tip
calculation and bill splitting.</translation>
        </message>
        <message>
            <source>Equally splits bills, even when the amount isn't
divisible, by rounding.</source>
            <translation>Equally splits bills, even when the amount isn't
divisible, by rounding.</translation>
        </message>
        <message>
            <source>Customize the app to reflect your unique style by
selecting from a variety of themed color schemes.</source>
            <translation>Customize the app to reflect your unique style by
selecting from a variety of themed color schemes.</translation>
        </message>
        <message>
            <source>Your review fuels our progress Rate us on the
App Store</source>
            <translation>Your review fuels our progress Rate us on the
App Store</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Next</translation>
        </message>
        <message>
            <source>Get Started</source>
            <translation>Get Started</translation>
        </message>
    </context>
    <context>
        <name>PersonStrip</name>
        <message>
            <source>Split between</source>
            <translation>Split between</translation>
        </message>
        <message>
            <source>Persons</source>
            <translation>Persons</translation>
        </message>
        <message numerus="yes">
            <source>person(s)</source>
            <extracomment>Under the number of persons the bill is split between; the number itself stands above.</extracomment>
            <translation>
                <numerusform>person</numerusform>
                <numerusform>persons</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%Ln person(s)</source>
            <extracomment>What a screen reader says of the persons strip after its number: the persons counted, "3 persons".</extracomment>
            <translation>
                <numerusform>%Ln person</numerusform>
                <numerusform>%Ln persons</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>LimitPickerDialog</name>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Select</source>
            <translation>Select</translation>
        </message>
    </context>
    <context>
        <name>QGuiApplication</name>
        <message>
            <source>QT_LAYOUT_DIRECTION</source>
            <extracomment>"RTL" for a language written from right to left, "LTR" otherwise.</extracomment>
            <translation>QT_LAYOUT_DIRECTION</translation>
        </message>
    </context>
    <context>
        <name>QuickActions</name>
        <message>
            <source>Change Theme</source>
            <translation>Change Theme</translation>
        </message>
        <message>
            <source>⚠️ Bugs or any issues?</source>
            <translation>⚠️ Bugs or any issues?</translation>
        </message>
        <message>
            <source>Let us know here!</source>
            <translation>Let us know here!</translation>
        </message>
        <message>
            <source>Give us second chance!</source>
            <translation>Give us second chance!</translation>
        </message>
        <message>
            <source>😧 Don't remove our app!</source>
            <translation>😧 Don't remove our app!</translation>
        </message>
    </context>
    <context>
        <name>ResultAmount</name>
        <message>
            <source>%1: %2</source>
            <extracomment>A result read out by a screen reader: %1 is its caption ("Tip"), %2 the amount.</extracomment>
            <translation>%1: %2</translation>
        </message>
    </context>
    <context>
        <name>SaveDialog</name>
        <message>
            <source>A folder here is already called “%1”. Choose another name.</source>
            <extracomment>%1 is the file name typed, as "Lunch.txt".</extracomment>
            <translation>A folder here is already called “%1”. Choose another name.</translation>
        </message>
        <message>
            <source>A file name can't contain “/”. Choose another name.</source>
            <translation>A file name can't contain “/”. Choose another name.</translation>
        </message>
        <message>
            <source>This name is too long for a file. Choose a shorter one.</source>
            <translation>This name is too long for a file. Choose a shorter one.</translation>
        </message>
        <message>
            <source>This folder is no longer there. Choose another one.</source>
            <translation>This folder is no longer there. Choose another one.</translation>
        </message>
        <message>
            <source>This folder is read-only. Choose another one.</source>
            <translation>This folder is read-only. Choose another one.</translation>
        </message>
        <message>
            <source>“%1” could not be saved here, and nothing was changed. Try another folder.</source>
            <extracomment>Any other failure to write, a full disk for one; %1 is the file name, as "Lunch.txt".</extracomment>
            <translation>“%1” could not be saved here, and nothing was changed. Try another folder.</translation>
        </message>
        <message>
            <source>Save as Text File</source>
            <translation>Save as Text File</translation>
        </message>
        <message>
            <source>Name</source>
            <extracomment>Above the field for the saved file's name.</extracomment>
            <translation>Name</translation>
        </message>
        <message>
            <source>Name of the file</source>
            <translation>Name of the file</translation>
        </message>
        <message>
            <source>File name</source>
            <translation>File name</translation>
        </message>
        <message>
            <source>Folder</source>
            <extracomment>Above the folder the file is saved in.</extracomment>
            <translation>Folder</translation>
        </message>
        <message>
            <source>Enclosing folder</source>
            <extracomment>The button that goes up to the folder that holds the one shown.</extracomment>
            <translation>Enclosing folder</translation>
        </message>
        <message>
            <source>Saving in %1</source>
            <extracomment>What a screen reader says of the folder shown; %1 is its path, as "~/Documents".</extracomment>
            <translation>Saving in %1</translation>
        </message>
        <message>
            <source>Folders and text files</source>
            <translation>Folders and text files</translation>
        </message>
        <message>
            <source>Text file</source>
            <translation>Text file</translation>
        </message>
        <message>
            <source>No folders or text files here</source>
            <translation>No folders or text files here</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>Replace “%1”?</source>
            <extracomment>%1 is the name of the file that is already there, as "Lunch.txt".</extracomment>
            <translation>Replace “%1”?</translation>
        </message>
        <message>
            <source>A file with this name is already in this folder. Replacing it overwrites what it holds.</source>
            <translation>A file with this name is already in this folder. Replacing it overwrites what it holds.</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>Replace</translation>
        </message>
    </context>
    <context>
        <name>ShareSheet</name>
        <message>
            <source>Share</source>
            <translation>Share</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copy</translation>
        </message>
        <message>
            <source>Save as text file…</source>
            <translation>Save as text file…</translation>
        </message>
        <message>
            <source>Send by e-mail</source>
            <translation>Send by e-mail</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>Main</name>
        <message>
            <source>Menu</source>
            <translation>Menu</translation>
        </message>
    </context>
    <context>
        <name>ThemePage</name>
        <message>
            <source>Themes</source>
            <translation>Themes</translation>
        </message>
    </context>
    <context>
        <name>Themes</name>
        <message>
            <source>Theme</source>
            <translation>Theme</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Default</translation>
        </message>
        <message>
            <source>Ocean Blue</source>
            <translation>Ocean Blue</translation>
        </message>
        <message>
            <source>Sanguine</source>
            <translation>Sanguine</translation>
        </message>
        <message>
            <source>Luscious Lime</source>
            <translation>Luscious Lime</translation>
        </message>
        <message>
            <source>Purple Lake</source>
            <translation>Purple Lake</translation>
        </message>
        <message>
            <source>Fresh Papaya</source>
            <translation>Fresh Papaya</translation>
        </message>
        <message>
            <source>Ultramarine</source>
            <translation>Ultramarine</translation>
        </message>
        <message>
            <source>Pink Sugar</source>
            <translation>Pink Sugar</translation>
        </message>
        <message>
            <source>Lemon Drizzle</source>
            <translation>Lemon Drizzle</translation>
        </message>
        <message>
            <source>Victoria Purple</source>
            <translation>Victoria Purple</translation>
        </message>
        <message>
            <source>Spring Greens</source>
            <translation>Spring Greens</translation>
        </message>
        <message>
            <source>Mystic Mauve</source>
            <translation>Mystic Mauve</translation>
        </message>
        <message>
            <source>Reflex Silver</source>
            <translation>Reflex Silver</translation>
        </message>
        <message>
            <source>Berry Smoothie</source>
            <translation>Berry Smoothie</translation>
        </message>
        <message>
            <source>New Leaf</source>
            <translation>New Leaf</translation>
        </message>
        <message>
            <source>Pixie Dust</source>
            <translation>Pixie Dust</translation>
        </message>
        <message>
            <source>Fizzy Peach</source>
            <translation>Fizzy Peach</translation>
        </message>
        <message>
            <source>Sweet Dream</source>
            <translation>Sweet Dream</translation>
        </message>
        <message>
            <source>Firebrick</source>
            <translation>Firebrick</translation>
        </message>
        <message>
            <source>Wrought Iron</source>
            <translation>Wrought Iron</translation>
        </message>
        <message>
            <source>Deep Sea</source>
            <translation>Deep Sea</translation>
        </message>
        <message>
            <source>Coastal Breeze</source>
            <translation>Coastal Breeze</translation>
        </message>
        <message>
            <source>Evening Delight</source>
            <translation>Evening Delight</translation>
        </message>
    </context>
    <context>
        <name>TipRow</name>
        <message>
            <source>max %1</source>
            <extracomment>Beside the tip label; %1 is the slider's maximum with its percent sign, as "30%".</extracomment>
            <translation>max %1</translation>
        </message>
        <message>
            <source>Maximum tip %1</source>
            <extracomment>Read by a screen reader; %1 is the slider's maximum with its percent sign, as "30%".</extracomment>
            <translation>Maximum tip %1</translation>
        </message>
        <message>
            <source>Tip percentage</source>
            <translation>Tip percentage</translation>
        </message>
    </context>
    <context>
        <name>TopBar</name>
        <message>
            <source>Menu</source>
            <translation>Menu</translation>
        </message>
        <message>
            <source>Share receipt</source>
            <translation>Share receipt</translation>
        </message>
    </context>
    <context>
        <name>UpdatePrompt</name>
        <message>
            <source>"Corvella" needs to be updated</source>
            <translation>"Corvella" needs to be updated</translation>
        </message>
        <message>
            <source>To continue with the app, please update to latest app; we have resolved some critical issues.</source>
            <translation>To continue with the app, please update to latest app; we have resolved some critical issues.</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Update</translation>
        </message>
    </context>
    <context>
        <name>corvella::Calculator</name>
        <message>
            <source>Receipt %1</source>
            <extracomment>The name a saved receipt is offered under, before ".txt"; %1 is the receipt's date as 2026-12-16.</extracomment>
            <translation>Receipt %1</translation>
        </message>
    </context>
    <context>
        <name>corvella::QmlPresenter</name>
        <message>
            <source>Shared text</source>
            <extracomment>The name a saved share is offered under when it brings none, before ".txt".</extracomment>
            <translation>Shared text</translation>
        </message>
    </context>
</TS>
