<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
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
            <translation>Addition</translation>
        </message>
        <message>
            <source>Bill amount</source>
            <translation>Montant de l’addition</translation>
        </message>
        <message>
            <source>Clear amount</source>
            <translation>Effacer le montant</translation>
        </message>
    </context>
    <context>
        <name>Calculator</name>
        <message>
            <source>Tip - %1</source>
            <comment>The tip label above the slider; %1 is the percentage with its sign as the user's locale writes it (15%).</comment>
            <translation>Pourboire – %1</translation>
        </message>
        <message>
            <source>Receipt | %1</source>
            <comment>The receipt's first line; %1 is the date.</comment>
            <translation>Reçu | %1</translation>
        </message>
        <message>
            <source>Subtotal: %1</source>
            <comment>A receipt line; %1 is the bill as typed, with its currency symbol.</comment>
            <translation>Sous-total : %1</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <comment>A receipt line; %1 is the tip label (Tip - 15%), %2 the tip's amount.</comment>
            <translation>%1 : %2</translation>
        </message>
        <message>
            <source>Total: %1</source>
            <comment>A receipt line; %1 is the total bill.</comment>
            <translation>Total : %1</translation>
        </message>
        <message>
            <source>People: %1</source>
            <comment>A receipt line; %1 is the number of persons the bill is split between.</comment>
            <translation>Personnes : %1</translation>
        </message>
        <message>
            <source>You Pay: %1</source>
            <comment>A receipt line; %1 is what each person pays.</comment>
            <translation>Chacun paie : %1</translation>
        </message>
        <message>
            <source>Calculated using Corvella on the App Store:</source>
            <comment>The receipt's closing line; the store's address follows on the next line.</comment>
            <translation>Calculé avec Corvella, sur l’App Store :</translation>
        </message>
    </context>
    <context>
        <name>ClearButton</name>
        <message>
            <source>Clear</source>
            <translation>Effacer</translation>
        </message>
    </context>
    <context>
        <name>CalculatorPage</name>
        <message>
            <source>Tip</source>
            <translation>Pourboire</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Total</translation>
        </message>
        <message>
            <source>Round total</source>
            <translation>Arrondir le total</translation>
        </message>
        <message>
            <source>Tip per person</source>
            <translation>Pourboire par personne</translation>
        </message>
        <message>
            <source>Total per person</source>
            <translation>Total par personne</translation>
        </message>
        <message>
            <source>Round share</source>
            <translation>Arrondir la part</translation>
        </message>
        <message>
            <source>Round total down</source>
            <translation>Arrondir le total à l’unité inférieure</translation>
        </message>
        <message>
            <source>Round total up</source>
            <translation>Arrondir le total à l’unité supérieure</translation>
        </message>
        <message>
            <source>Round share down</source>
            <translation>Arrondir la part à l’unité inférieure</translation>
        </message>
        <message>
            <source>Round share up</source>
            <translation>Arrondir la part à l’unité supérieure</translation>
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
            <translation>Fermer le menu</translation>
        </message>
    </context>
    <context>
        <name>RatingInvitation</name>
        <message>
            <source>Enjoying %1?</source>
            <translation>Vous aimez %1 ?</translation>
        </message>
        <message>
            <source>Tap Rate to tell others what you think of it on its store page.</source>
            <translation>Cliquez sur « Noter » pour dire aux autres ce que vous en pensez sur sa page dans la boutique.</translation>
        </message>
        <message>
            <source>Not Now</source>
            <translation>Plus tard</translation>
        </message>
        <message>
            <source>Rate</source>
            <translation>Noter</translation>
        </message>
    </context>
    <context>
        <name>Menu</name>
        <message>
            <source>Theme</source>
            <translation>Thème</translation>
        </message>
        <message>
            <source>Maximum Tip</source>
            <translation>Pourboire maximal</translation>
        </message>
        <message>
            <source>Maximum Split</source>
            <translation>Nombre maximal de personnes</translation>
        </message>
        <message>
            <source>Rate Us</source>
            <translation>Notez-nous</translation>
        </message>
        <message>
            <source>Share</source>
            <translation>Partager</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Aide</translation>
        </message>
        <message>
            <source>More Apps</source>
            <translation>Autres apps</translation>
        </message>
        <message>
            <source>Privacy Policy</source>
            <translation>Politique de confidentialité</translation>
        </message>
        <message>
            <source>Terms Of Use</source>
            <translation>Conditions d’utilisation</translation>
        </message>
        <message>
            <source>Hey! I recommend you to download the best Corvella App.</source>
            <translation>Salut ! Je te recommande de télécharger Corvella, la meilleure app.</translation>
        </message>
        <message>
            <source>Alert</source>
            <translation>Information</translation>
        </message>
        <message>
            <source>Mail not setup, please set and try again.</source>
            <translation>Aucune messagerie n’est configurée. Configurez-en une, puis réessayez.</translation>
        </message>
        <message>
            <source>Select Maximum Tip</source>
            <translation>Choisir le pourboire maximal</translation>
        </message>
        <message>
            <source>Select Maximum Split</source>
            <translation>Choisir le nombre maximal de personnes</translation>
        </message>
    </context>
    <context>
        <name>MenuActions</name>
        <message>
            <source>%1 recommendation</source>
            <extracomment>The name a saved recommendation is offered under, before ".txt"; %1 is the app's name.</extracomment>
            <translation>Recommandation %1</translation>
        </message>
    </context>
    <context>
        <name>NavigationBar</name>
        <message>
            <source>‹ Back</source>
            <translation>‹ Retour</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Retour</translation>
        </message>
    </context>
    <context>
        <name>Onboarding</name>
        <message>
            <source>No more stressful bill-splitting</source>
            <translation>Fini le casse-tête de l’addition</translation>
        </message>
        <message>
            <source>Round off to the nearest dollar</source>
            <translation>Arrondir à l’unité près</translation>
        </message>
        <message>
            <source>Personalize app to your taste</source>
            <translation>Personnalisez l’app à votre goût</translation>
        </message>
        <message>
            <source>Support us to grow </source>
            <translation>Aidez-nous à grandir </translation>
        </message>
        <message>
            <source>Simplifies dining out with friends by handling tip
calculation and bill splitting.</source>
            <translation>Simplifie les repas entre amis en calculant
le pourboire et en répartissant l’addition.</translation>
        </message>
        <message>
            <source>Equally splits bills, even when the amount isn't
divisible, by rounding.</source>
            <translation>Répartit l’addition à parts égales, même quand le
montant ne se divise pas, en arrondissant.</translation>
        </message>
        <message>
            <source>Customize the app to reflect your unique style by
selecting from a variety of themed color schemes.</source>
            <translation>Adaptez l’app à votre style en choisissant
parmi de nombreux thèmes de couleurs.</translation>
        </message>
        <message>
            <source>Your review fuels our progress Rate us on the
App Store</source>
            <translation>Votre avis nous fait avancer. Notez-nous
sur l’App Store.</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Suivant</translation>
        </message>
        <message>
            <source>Get Started</source>
            <translation>Commencer</translation>
        </message>
    </context>
    <context>
        <name>PersonStrip</name>
        <message>
            <source>Split between</source>
            <translation>Répartir entre</translation>
        </message>
        <message>
            <source>Persons</source>
            <translation>Personnes</translation>
        </message>
        <message numerus="yes">
            <source>person(s)</source>
            <extracomment>Under the number of persons the bill is split between; the number itself stands above.</extracomment>
            <translation>
                <numerusform>personne</numerusform>
                <numerusform>personnes</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%Ln person(s)</source>
            <extracomment>What a screen reader says of the persons strip after its number: the persons counted, "3 persons".</extracomment>
            <translation>
                <numerusform>%Ln personne</numerusform>
                <numerusform>%Ln personnes</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>LimitPickerDialog</name>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Select</source>
            <translation>Choisir</translation>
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
            <translation>Changer de thème</translation>
        </message>
        <message>
            <source>⚠️ Bugs or any issues?</source>
            <translation>⚠️ Un bug ou un problème ?</translation>
        </message>
        <message>
            <source>Let us know here!</source>
            <translation>Dites-le-nous ici !</translation>
        </message>
        <message>
            <source>Give us second chance!</source>
            <translation>Donnez-nous une seconde chance !</translation>
        </message>
        <message>
            <source>😧 Don't remove our app!</source>
            <translation>😧 Ne supprimez pas notre app !</translation>
        </message>
    </context>
    <context>
        <name>ResultAmount</name>
        <message>
            <source>%1: %2</source>
            <extracomment>A result read out by a screen reader: %1 is its caption ("Tip"), %2 the amount.</extracomment>
            <translation>%1 : %2</translation>
        </message>
    </context>
    <context>
        <name>SaveDialog</name>
        <message>
            <source>A folder here is already called “%1”. Choose another name.</source>
            <extracomment>%1 is the file name typed, as "Lunch.txt".</extracomment>
            <translation>Un dossier s’appelle déjà « %1 » ici. Choisissez un autre nom.</translation>
        </message>
        <message>
            <source>A file name can't contain “/”. Choose another name.</source>
            <translation>Un nom de fichier ne peut pas contenir « / ». Choisissez un autre nom.</translation>
        </message>
        <message>
            <source>This name is too long for a file. Choose a shorter one.</source>
            <translation>Ce nom est trop long pour un fichier. Choisissez-en un plus court.</translation>
        </message>
        <message>
            <source>This folder is no longer there. Choose another one.</source>
            <translation>Ce dossier n’existe plus. Choisissez-en un autre.</translation>
        </message>
        <message>
            <source>This folder is read-only. Choose another one.</source>
            <translation>Ce dossier est en lecture seule. Choisissez-en un autre.</translation>
        </message>
        <message>
            <source>“%1” could not be saved here, and nothing was changed. Try another folder.</source>
            <extracomment>Any other failure to write, a full disk for one; %1 is the file name, as "Lunch.txt".</extracomment>
            <translation>« %1 » n’a pas pu être enregistré ici, et rien n’a été modifié. Essayez un autre dossier.</translation>
        </message>
        <message>
            <source>Save as Text File</source>
            <translation>Enregistrer en fichier texte</translation>
        </message>
        <message>
            <source>Name</source>
            <extracomment>Above the field for the saved file's name.</extracomment>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Name of the file</source>
            <translation>Nom du fichier</translation>
        </message>
        <message>
            <source>File name</source>
            <translation>Nom du fichier</translation>
        </message>
        <message>
            <source>Folder</source>
            <extracomment>Above the folder the file is saved in.</extracomment>
            <translation>Dossier</translation>
        </message>
        <message>
            <source>Enclosing folder</source>
            <extracomment>The button that goes up to the folder that holds the one shown.</extracomment>
            <translation>Dossier parent</translation>
        </message>
        <message>
            <source>Saving in %1</source>
            <extracomment>What a screen reader says of the folder shown; %1 is its path, as "~/Documents".</extracomment>
            <translation>Enregistrement dans %1</translation>
        </message>
        <message>
            <source>Folders and text files</source>
            <translation>Dossiers et fichiers texte</translation>
        </message>
        <message>
            <source>Text file</source>
            <translation>Fichier texte</translation>
        </message>
        <message>
            <source>No folders or text files here</source>
            <translation>Aucun dossier ni fichier texte ici</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>Replace “%1”?</source>
            <extracomment>%1 is the name of the file that is already there, as "Lunch.txt".</extracomment>
            <translation>Remplacer « %1 » ?</translation>
        </message>
        <message>
            <source>A file with this name is already in this folder. Replacing it overwrites what it holds.</source>
            <translation>Un fichier portant ce nom existe déjà dans ce dossier. Le remplacer écrase son contenu.</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>Remplacer</translation>
        </message>
    </context>
    <context>
        <name>ShareSheet</name>
        <message>
            <source>Share</source>
            <translation>Partager</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copier</translation>
        </message>
        <message>
            <source>Save as text file…</source>
            <translation>Enregistrer en fichier texte…</translation>
        </message>
        <message>
            <source>Send by e-mail</source>
            <translation>Envoyer par e-mail</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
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
            <translation>Thèmes</translation>
        </message>
    </context>
    <context>
        <name>Themes</name>
        <message>
            <source>Theme</source>
            <translation>Thème</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Par défaut</translation>
        </message>
        <message>
            <source>Ocean Blue</source>
            <translation>Bleu océan</translation>
        </message>
        <message>
            <source>Sanguine</source>
            <translation>Sanguine</translation>
        </message>
        <message>
            <source>Luscious Lime</source>
            <translation>Citron vert</translation>
        </message>
        <message>
            <source>Purple Lake</source>
            <translation>Lac pourpre</translation>
        </message>
        <message>
            <source>Fresh Papaya</source>
            <translation>Papaye fraîche</translation>
        </message>
        <message>
            <source>Ultramarine</source>
            <translation>Outremer</translation>
        </message>
        <message>
            <source>Pink Sugar</source>
            <translation>Sucre rose</translation>
        </message>
        <message>
            <source>Lemon Drizzle</source>
            <translation>Filet de citron</translation>
        </message>
        <message>
            <source>Victoria Purple</source>
            <translation>Pourpre Victoria</translation>
        </message>
        <message>
            <source>Spring Greens</source>
            <translation>Verts printaniers</translation>
        </message>
        <message>
            <source>Mystic Mauve</source>
            <translation>Mauve mystique</translation>
        </message>
        <message>
            <source>Reflex Silver</source>
            <translation>Argent reflet</translation>
        </message>
        <message>
            <source>Berry Smoothie</source>
            <translation>Smoothie aux baies</translation>
        </message>
        <message>
            <source>New Leaf</source>
            <translation>Jeune pousse</translation>
        </message>
        <message>
            <source>Pixie Dust</source>
            <translation>Poussière de fée</translation>
        </message>
        <message>
            <source>Fizzy Peach</source>
            <translation>Pêche pétillante</translation>
        </message>
        <message>
            <source>Sweet Dream</source>
            <translation>Doux rêve</translation>
        </message>
        <message>
            <source>Firebrick</source>
            <translation>Brique</translation>
        </message>
        <message>
            <source>Wrought Iron</source>
            <translation>Fer forgé</translation>
        </message>
        <message>
            <source>Deep Sea</source>
            <translation>Grands fonds</translation>
        </message>
        <message>
            <source>Coastal Breeze</source>
            <translation>Brise côtière</translation>
        </message>
        <message>
            <source>Evening Delight</source>
            <translation>Délice du soir</translation>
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
            <translation>Pourboire maximal %1</translation>
        </message>
        <message>
            <source>Tip percentage</source>
            <translation>Pourcentage du pourboire</translation>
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
            <translation>Partager le reçu</translation>
        </message>
    </context>
    <context>
        <name>UpdatePrompt</name>
        <message>
            <source>"Corvella" needs to be updated</source>
            <translation>« Corvella » doit être mis à jour</translation>
        </message>
        <message>
            <source>To continue with the app, please update to latest app; we have resolved some critical issues.</source>
            <translation>Pour continuer à utiliser l’app, installez sa dernière version ; nous avons corrigé des problèmes importants.</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Mettre à jour</translation>
        </message>
    </context>
    <context>
        <name>corvella::Calculator</name>
        <message>
            <source>Receipt %1</source>
            <extracomment>The name a saved receipt is offered under, before ".txt"; %1 is the receipt's date as 2026-12-16.</extracomment>
            <translation>Reçu %1</translation>
        </message>
    </context>
    <context>
        <name>corvella::QmlPresenter</name>
        <message>
            <source>Shared text</source>
            <extracomment>The name a saved share is offered under when it brings none, before ".txt".</extracomment>
            <translation>Texte partagé</translation>
        </message>
    </context>
</TS>
