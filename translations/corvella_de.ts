<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>HomeView</name>
    <message>
        <source>Bill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bill amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>max %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum tip %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip percentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split between</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Persons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>persons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip per person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total per person</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share receipt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>up</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LeftmenuView</name>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close menu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Enjoying %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap Rate to tell others what you think of it on its store page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuActions</name>
    <message>
        <source>%1 recommendation</source>
        <extracomment>The name a saved recommendation is offered under, before &quot;.txt&quot;; %1 is the app&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NavigationView</name>
    <message>
        <source>‹ Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PickerView</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a language written from right to left, &quot;LTR&quot; otherwise.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>A folder here is already called “%1”. Choose another name.</source>
        <extracomment>%1 is the file name typed, as &quot;Lunch.txt&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file name can&apos;t contain “/”. Choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This name is too long for a file. Choose a shorter one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This folder is no longer there. Choose another one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This folder is read-only. Choose another one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” could not be saved here, and nothing was changed. Try another folder.</source>
        <extracomment>Any other failure to write, a full disk for one; %1 is the file name, as &quot;Lunch.txt&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as Text File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Above the field for the saved file&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <extracomment>Above the folder the file is saved in.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enclosing folder</source>
        <extracomment>The button that goes up to the folder that holds the one shown.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving in %1</source>
        <extracomment>What a screen reader says of the folder shown; %1 is its path, as &quot;~/Documents&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folders and text files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No folders or text files here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace “%1”?</source>
        <extracomment>%1 is the name of the file that is already there, as &quot;Lunch.txt&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file with this name is already in this folder. Replacing it overwrites what it holds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShareSheet</name>
    <message>
        <source>Share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as text file…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send by e-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ThemeView</name>
    <message>
        <source>Themes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvella::HomeVC</name>
    <message>
        <source>Receipt %1</source>
        <extracomment>The name a saved receipt is offered under, before &quot;.txt&quot;; %1 is the receipt&apos;s date as 2026-12-16.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>corvella::QmlPresenter</name>
    <message>
        <source>Shared text</source>
        <extracomment>The name a saved share is offered under when it brings none, before &quot;.txt&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
