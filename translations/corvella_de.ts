<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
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
            <translation>Rechnung</translation>
        </message>
        <message>
            <source>Bill amount</source>
            <translation>Rechnungsbetrag</translation>
        </message>
        <message>
            <source>Clear amount</source>
            <translation>Betrag löschen</translation>
        </message>
    </context>
    <context>
        <name>Calculator</name>
        <message>
            <source>Tip - %1</source>
            <comment>The tip label above the slider; %1 is the percentage with its sign as the user's locale writes it (15%).</comment>
            <translation>Trinkgeld – %1</translation>
        </message>
        <message>
            <source>Receipt | %1</source>
            <comment>The receipt's first line; %1 is the date.</comment>
            <translation>Beleg | %1</translation>
        </message>
        <message>
            <source>Subtotal: %1</source>
            <comment>A receipt line; %1 is the bill as typed, with its currency symbol.</comment>
            <translation>Zwischensumme: %1</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <comment>A receipt line; %1 is the tip label (Tip - 15%), %2 the tip's amount.</comment>
            <translation>%1: %2</translation>
        </message>
        <message>
            <source>Total: %1</source>
            <comment>A receipt line; %1 is the total bill.</comment>
            <translation>Gesamt: %1</translation>
        </message>
        <message>
            <source>People: %1</source>
            <comment>A receipt line; %1 is the number of persons the bill is split between.</comment>
            <translation>Personen: %1</translation>
        </message>
        <message>
            <source>You Pay: %1</source>
            <comment>A receipt line; %1 is what each person pays.</comment>
            <translation>Jede Person zahlt: %1</translation>
        </message>
        <message>
            <source>Calculated using Corvella on the App Store:</source>
            <comment>The receipt's closing line; the store's address follows on the next line.</comment>
            <translation>Berechnet mit Corvella aus dem App Store:</translation>
        </message>
    </context>
    <context>
        <name>ClearButton</name>
        <message>
            <source>Clear</source>
            <translation>Zurücksetzen</translation>
        </message>
    </context>
    <context>
        <name>CalculatorPage</name>
        <message>
            <source>Tip</source>
            <translation>Trinkgeld</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Gesamt</translation>
        </message>
        <message>
            <source>Round total</source>
            <translation>Gesamtbetrag runden</translation>
        </message>
        <message>
            <source>Tip per person</source>
            <translation>Trinkgeld pro Person</translation>
        </message>
        <message>
            <source>Total per person</source>
            <translation>Gesamt pro Person</translation>
        </message>
        <message>
            <source>Round share</source>
            <translation>Anteil runden</translation>
        </message>
        <message>
            <source>Round total down</source>
            <translation>Gesamtbetrag abrunden</translation>
        </message>
        <message>
            <source>Round total up</source>
            <translation>Gesamtbetrag aufrunden</translation>
        </message>
        <message>
            <source>Round share down</source>
            <translation>Anteil abrunden</translation>
        </message>
        <message>
            <source>Round share up</source>
            <translation>Anteil aufrunden</translation>
        </message>
    </context>
    <context>
        <name>SideMenuPage</name>
        <message>
            <source>Menu</source>
            <translation>Menü</translation>
        </message>
        <message>
            <source>Close menu</source>
            <translation>Menü schließen</translation>
        </message>
    </context>
    <context>
        <name>RatingInvitation</name>
        <message>
            <source>Enjoying %1?</source>
            <translation>Gefällt dir %1?</translation>
        </message>
        <message>
            <source>Tap Rate to tell others what you think of it on its store page.</source>
            <translation>Klicke auf „Bewerten“, um anderen auf der Store-Seite zu sagen, wie dir die App gefällt.</translation>
        </message>
        <message>
            <source>Not Now</source>
            <translation>Nicht jetzt</translation>
        </message>
        <message>
            <source>Rate</source>
            <translation>Bewerten</translation>
        </message>
    </context>
    <context>
        <name>Menu</name>
        <message>
            <source>Theme</source>
            <translation>Design</translation>
        </message>
        <message>
            <source>Maximum Tip</source>
            <translation>Maximales Trinkgeld</translation>
        </message>
        <message>
            <source>Maximum Split</source>
            <translation>Maximale Personenzahl</translation>
        </message>
        <message>
            <source>Rate Us</source>
            <translation>Bewerte uns</translation>
        </message>
        <message>
            <source>Share</source>
            <translation>Teilen</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Hilfe</translation>
        </message>
        <message>
            <source>More Apps</source>
            <translation>Weitere Apps</translation>
        </message>
        <message>
            <source>Privacy Policy</source>
            <translation>Datenschutzerklärung</translation>
        </message>
        <message>
            <source>Terms Of Use</source>
            <translation>Nutzungsbedingungen</translation>
        </message>
        <message>
            <source>Hey! I recommend you to download the best Corvella App.</source>
            <translation>Hey! Ich kann dir Corvella empfehlen – die beste App dafür.</translation>
        </message>
        <message>
            <source>Alert</source>
            <translation>Hinweis</translation>
        </message>
        <message>
            <source>Mail not setup, please set and try again.</source>
            <translation>Kein E-Mail-Programm eingerichtet. Bitte richte eines ein und versuche es erneut.</translation>
        </message>
        <message>
            <source>Select Maximum Tip</source>
            <translation>Maximales Trinkgeld wählen</translation>
        </message>
        <message>
            <source>Select Maximum Split</source>
            <translation>Maximale Personenzahl wählen</translation>
        </message>
    </context>
    <context>
        <name>MenuActions</name>
        <message>
            <source>%1 recommendation</source>
            <extracomment>The name a saved recommendation is offered under, before ".txt"; %1 is the app's name.</extracomment>
            <translation>%1-Empfehlung</translation>
        </message>
    </context>
    <context>
        <name>NavigationBar</name>
        <message>
            <source>‹ Back</source>
            <translation>‹ Zurück</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
    </context>
    <context>
        <name>Onboarding</name>
        <message>
            <source>No more stressful bill-splitting</source>
            <translation>Schluss mit stressigem Rechnungsteilen</translation>
        </message>
        <message>
            <source>Round off to the nearest dollar</source>
            <translation>Auf ganze Beträge runden</translation>
        </message>
        <message>
            <source>Personalize app to your taste</source>
            <translation>Gestalte die App nach deinem Geschmack</translation>
        </message>
        <message>
            <source>Support us to grow </source>
            <translation>Hilf uns zu wachsen </translation>
        </message>
        <message>
            <source>Simplifies dining out with friends by handling tip
calculation and bill splitting.</source>
            <translation>Essen mit Freunden leicht gemacht: Die App rechnet
das Trinkgeld aus und teilt die Rechnung auf.</translation>
        </message>
        <message>
            <source>Equally splits bills, even when the amount isn't
divisible, by rounding.</source>
            <translation>Teilt Rechnungen gleichmäßig auf, auch wenn der
Betrag nicht aufgeht – durch Runden.</translation>
        </message>
        <message>
            <source>Customize the app to reflect your unique style by
selecting from a variety of themed color schemes.</source>
            <translation>Passe die App deinem Stil an und wähle
aus vielen farbigen Designs.</translation>
        </message>
        <message>
            <source>Your review fuels our progress Rate us on the
App Store</source>
            <translation>Deine Bewertung treibt uns voran. Bewerte
uns im App Store.</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Weiter</translation>
        </message>
        <message>
            <source>Get Started</source>
            <translation>Los geht’s</translation>
        </message>
    </context>
    <context>
        <name>PersonStrip</name>
        <message>
            <source>Split between</source>
            <translation>Aufteilen auf</translation>
        </message>
        <message>
            <source>Persons</source>
            <translation>Personen</translation>
        </message>
        <message numerus="yes">
            <source>person(s)</source>
            <extracomment>Under the number of persons the bill is split between; the number itself stands above.</extracomment>
            <translation>
                <numerusform>Person</numerusform>
                <numerusform>Personen</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%Ln person(s)</source>
            <extracomment>What a screen reader says of the persons strip after its number: the persons counted, "3 persons".</extracomment>
            <translation>
                <numerusform>%Ln Person</numerusform>
                <numerusform>%Ln Personen</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>LimitPickerDialog</name>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Select</source>
            <translation>Auswählen</translation>
        </message>
    </context>
    <context>
        <name>QGuiApplication</name>
        <message>
            <source>QT_LAYOUT_DIRECTION</source>
            <extracomment>"RTL" for a language written from right to left, "LTR" otherwise.</extracomment>
            <translation>LTR</translation>
        </message>
    </context>
    <context>
        <name>QuickActions</name>
        <message>
            <source>Change Theme</source>
            <translation>Design ändern</translation>
        </message>
        <message>
            <source>⚠️ Bugs or any issues?</source>
            <translation>⚠️ Fehler oder Probleme?</translation>
        </message>
        <message>
            <source>Let us know here!</source>
            <translation>Sag uns hier Bescheid!</translation>
        </message>
        <message>
            <source>Give us second chance!</source>
            <translation>Gib uns eine zweite Chance!</translation>
        </message>
        <message>
            <source>😧 Don't remove our app!</source>
            <translation>😧 Bitte lösch unsere App nicht!</translation>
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
            <translation>Hier gibt es schon einen Ordner namens „%1“. Wähle einen anderen Namen.</translation>
        </message>
        <message>
            <source>A file name can't contain “/”. Choose another name.</source>
            <translation>Ein Dateiname darf kein „/“ enthalten. Wähle einen anderen Namen.</translation>
        </message>
        <message>
            <source>This name is too long for a file. Choose a shorter one.</source>
            <translation>Dieser Name ist zu lang für eine Datei. Wähle einen kürzeren.</translation>
        </message>
        <message>
            <source>This folder is no longer there. Choose another one.</source>
            <translation>Diesen Ordner gibt es nicht mehr. Wähle einen anderen.</translation>
        </message>
        <message>
            <source>This folder is read-only. Choose another one.</source>
            <translation>Dieser Ordner ist schreibgeschützt. Wähle einen anderen.</translation>
        </message>
        <message>
            <source>“%1” could not be saved here, and nothing was changed. Try another folder.</source>
            <extracomment>Any other failure to write, a full disk for one; %1 is the file name, as "Lunch.txt".</extracomment>
            <translation>„%1“ konnte hier nicht gespeichert werden; nichts wurde verändert. Versuche es in einem anderen Ordner.</translation>
        </message>
        <message>
            <source>Save as Text File</source>
            <translation>Als Textdatei speichern</translation>
        </message>
        <message>
            <source>Name</source>
            <extracomment>Above the field for the saved file's name.</extracomment>
            <translation>Name</translation>
        </message>
        <message>
            <source>Name of the file</source>
            <translation>Name der Datei</translation>
        </message>
        <message>
            <source>File name</source>
            <translation>Dateiname</translation>
        </message>
        <message>
            <source>Folder</source>
            <extracomment>Above the folder the file is saved in.</extracomment>
            <translation>Ordner</translation>
        </message>
        <message>
            <source>Enclosing folder</source>
            <extracomment>The button that goes up to the folder that holds the one shown.</extracomment>
            <translation>Übergeordneter Ordner</translation>
        </message>
        <message>
            <source>Saving in %1</source>
            <extracomment>What a screen reader says of the folder shown; %1 is its path, as "~/Documents".</extracomment>
            <translation>Speichern in %1</translation>
        </message>
        <message>
            <source>Folders and text files</source>
            <translation>Ordner und Textdateien</translation>
        </message>
        <message>
            <source>Text file</source>
            <translation>Textdatei</translation>
        </message>
        <message>
            <source>No folders or text files here</source>
            <translation>Hier sind keine Ordner oder Textdateien</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>Replace “%1”?</source>
            <extracomment>%1 is the name of the file that is already there, as "Lunch.txt".</extracomment>
            <translation>„%1“ ersetzen?</translation>
        </message>
        <message>
            <source>A file with this name is already in this folder. Replacing it overwrites what it holds.</source>
            <translation>In diesem Ordner gibt es schon eine Datei mit diesem Namen. Ersetzen überschreibt ihren Inhalt.</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>Ersetzen</translation>
        </message>
    </context>
    <context>
        <name>ShareSheet</name>
        <message>
            <source>Share</source>
            <translation>Teilen</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Kopieren</translation>
        </message>
        <message>
            <source>Save as text file…</source>
            <translation>Als Textdatei speichern …</translation>
        </message>
        <message>
            <source>Send by e-mail</source>
            <translation>Per E-Mail senden</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>Main</name>
        <message>
            <source>Menu</source>
            <translation>Menü</translation>
        </message>
    </context>
    <context>
        <name>ThemePage</name>
        <message>
            <source>Themes</source>
            <translation>Designs</translation>
        </message>
    </context>
    <context>
        <name>Themes</name>
        <message>
            <source>Theme</source>
            <translation>Design</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Standard</translation>
        </message>
        <message>
            <source>Ocean Blue</source>
            <translation>Ozeanblau</translation>
        </message>
        <message>
            <source>Sanguine</source>
            <translation>Blutrot</translation>
        </message>
        <message>
            <source>Luscious Lime</source>
            <translation>Saftige Limette</translation>
        </message>
        <message>
            <source>Purple Lake</source>
            <translation>Purpursee</translation>
        </message>
        <message>
            <source>Fresh Papaya</source>
            <translation>Frische Papaya</translation>
        </message>
        <message>
            <source>Ultramarine</source>
            <translation>Ultramarin</translation>
        </message>
        <message>
            <source>Pink Sugar</source>
            <translation>Rosa Zucker</translation>
        </message>
        <message>
            <source>Lemon Drizzle</source>
            <translation>Zitronenguss</translation>
        </message>
        <message>
            <source>Victoria Purple</source>
            <translation>Viktoriapurpur</translation>
        </message>
        <message>
            <source>Spring Greens</source>
            <translation>Frühlingsgrün</translation>
        </message>
        <message>
            <source>Mystic Mauve</source>
            <translation>Mystisches Mauve</translation>
        </message>
        <message>
            <source>Reflex Silver</source>
            <translation>Reflexsilber</translation>
        </message>
        <message>
            <source>Berry Smoothie</source>
            <translation>Beerensmoothie</translation>
        </message>
        <message>
            <source>New Leaf</source>
            <translation>Neues Blatt</translation>
        </message>
        <message>
            <source>Pixie Dust</source>
            <translation>Feenstaub</translation>
        </message>
        <message>
            <source>Fizzy Peach</source>
            <translation>Prickelnder Pfirsich</translation>
        </message>
        <message>
            <source>Sweet Dream</source>
            <translation>Süßer Traum</translation>
        </message>
        <message>
            <source>Firebrick</source>
            <translation>Ziegelrot</translation>
        </message>
        <message>
            <source>Wrought Iron</source>
            <translation>Schmiedeeisen</translation>
        </message>
        <message>
            <source>Deep Sea</source>
            <translation>Tiefsee</translation>
        </message>
        <message>
            <source>Coastal Breeze</source>
            <translation>Küstenbrise</translation>
        </message>
        <message>
            <source>Evening Delight</source>
            <translation>Abendzauber</translation>
        </message>
    </context>
    <context>
        <name>TipRow</name>
        <message>
            <source>max %1</source>
            <extracomment>Beside the tip label; %1 is the slider's maximum with its percent sign, as "30%".</extracomment>
            <translation>max. %1</translation>
        </message>
        <message>
            <source>Maximum tip %1</source>
            <extracomment>Read by a screen reader; %1 is the slider's maximum with its percent sign, as "30%".</extracomment>
            <translation>Maximales Trinkgeld %1</translation>
        </message>
        <message>
            <source>Tip percentage</source>
            <translation>Trinkgeld in Prozent</translation>
        </message>
    </context>
    <context>
        <name>TopBar</name>
        <message>
            <source>Menu</source>
            <translation>Menü</translation>
        </message>
        <message>
            <source>Share receipt</source>
            <translation>Beleg teilen</translation>
        </message>
    </context>
    <context>
        <name>UpdatePrompt</name>
        <message>
            <source>"Corvella" needs to be updated</source>
            <translation>„Corvella“ muss aktualisiert werden</translation>
        </message>
        <message>
            <source>To continue with the app, please update to latest app; we have resolved some critical issues.</source>
            <translation>Um die App weiter zu nutzen, aktualisiere sie bitte auf die neueste Version; wir haben einige kritische Fehler behoben.</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Aktualisieren</translation>
        </message>
    </context>
    <context>
        <name>corvella::Calculator</name>
        <message>
            <source>Receipt %1</source>
            <extracomment>The name a saved receipt is offered under, before ".txt"; %1 is the receipt's date as 2026-12-16.</extracomment>
            <translation>Beleg %1</translation>
        </message>
    </context>
    <context>
        <name>corvella::QmlPresenter</name>
        <message>
            <source>Shared text</source>
            <extracomment>The name a saved share is offered under when it brings none, before ".txt".</extracomment>
            <translation>Geteilter Text</translation>
        </message>
    </context>
</TS>
