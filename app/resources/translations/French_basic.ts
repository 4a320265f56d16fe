<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Licenses</source>
        <translation>Licences</translation>
    </message>
</context>
<context>
    <name>AbstractUHFWorker</name>
    <message>
        <source>the error code is: 0x</source>
        <translation>le code d&apos;erreur est : 0x</translation>
    </message>
    <message>
        <source>kill open error.</source>
        <translation>erreur d&apos;ouverture de la zone kill.</translation>
    </message>
    <message>
        <source>kill lock error.</source>
        <translation>erreur de verrouillage de la zone kill.</translation>
    </message>
    <message>
        <source>kill lock permanently error.</source>
        <translation>erreur de verrouillage permanent de la zone kill.</translation>
    </message>
    <message>
        <source>kill unlock permanently error.</source>
        <translation>erreur de déverrouillage permanent de la zone kill.</translation>
    </message>
    <message>
        <source>access open error.</source>
        <translation>erreur d&apos;ouverture de la zone d&apos;accès.</translation>
    </message>
    <message>
        <source>access lock error.</source>
        <translation>erreur de verrouillage de la zone d&apos;accès.</translation>
    </message>
    <message>
        <source>access lock permanently error.</source>
        <translation>erreur de verrouillage permanent de la zone d&apos;accès.</translation>
    </message>
    <message>
        <source>access unlock permanently error.</source>
        <translation>erreur de déverrouillage permanent de la zone d&apos;accès.</translation>
    </message>
    <message>
        <source>epc open error.</source>
        <translation>erreur d&apos;ouverture de la zone EPC.</translation>
    </message>
    <message>
        <source>epc lock error.</source>
        <translation>erreur de verrouillage de la zone EPC.</translation>
    </message>
    <message>
        <source>epc lock permanently error.</source>
        <translation>erreur de verrouillage permanent de la zone EPC.</translation>
    </message>
    <message>
        <source>epc unlock permanently error.</source>
        <translation>erreur de déverrouillage permanent de la zone EPC.</translation>
    </message>
    <message>
        <source>TID open error.</source>
        <translation>erreur d&apos;ouverture de la zone TID.</translation>
    </message>
    <message>
        <source>TID lock error.</source>
        <translation>erreur de verrouillage de la zone TID.</translation>
    </message>
    <message>
        <source>TID lock permanently error.</source>
        <translation>erreur de verrouillage permanent de la zone TID.</translation>
    </message>
    <message>
        <source>TID unlock permanently error.</source>
        <translation>erreur de déverrouillage permanent de la zone TID.</translation>
    </message>
    <message>
        <source>user open error.</source>
        <translation>erreur d&apos;ouverture de la zone utilisateur.</translation>
    </message>
    <message>
        <source>user lock error.</source>
        <translation>erreur de verrouillage de la zone utilisateur.</translation>
    </message>
    <message>
        <source>user lock permanently error.</source>
        <translation>erreur de verrouillage permanent de la zone utilisateur.</translation>
    </message>
    <message>
        <source>user unlock permanently error.</source>
        <translation>erreur de déverrouillage permanent de la zone utilisateur.</translation>
    </message>
</context>
<context>
    <name>AlignmentBar</name>
    <message>
        <source>horizontal-distribution equally</source>
        <translation>Répartir horizontalement</translation>
    </message>
    <message>
        <source>vertical-distribution equally.</source>
        <translation>Répartir verticalement.</translation>
    </message>
    <message>
        <source>align left.</source>
        <translation>Aligner à gauche.</translation>
    </message>
    <message>
        <source>align horizontal center.</source>
        <translation>Centrer horizontalement.</translation>
    </message>
    <message>
        <source>align right.</source>
        <translation>Aligner à droite.</translation>
    </message>
    <message>
        <source>align top.</source>
        <translation>Aligner en haut.</translation>
    </message>
    <message>
        <source>align vertical center.</source>
        <translation>Centrer verticalement.</translation>
    </message>
    <message>
        <source>align bottom.</source>
        <translation>Aligner en bas.</translation>
    </message>
</context>
<context>
    <name>BackgroundContainer</name>
    <message>
        <source>Print Background</source>
        <translation>Imprimer l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Default Folder</source>
        <translation>Dossier par défaut</translation>
    </message>
    <message>
        <source>User Folder</source>
        <translation>Dossier utilisateur</translation>
    </message>
    <message>
        <source>White Color</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>More Color</source>
        <translation>Plus de couleurs</translation>
    </message>
    <message>
        <source>Select Background Image Directory</source>
        <translation>Choisir le dossier des images d&apos;arrière-plan</translation>
    </message>
</context>
<context>
    <name>BarcodeCounterPart</name>
    <message>
        <source>Value should not be larger than Max value.</source>
        <translation>La valeur ne doit pas dépasser la valeur max.</translation>
    </message>
    <message>
        <source>Value should not be smaller than Min value.</source>
        <translation>La valeur ne doit pas être inférieure à la valeur min.</translation>
    </message>
    <message>
        <source>Min value should not be larger than Max value.</source>
        <translation>La valeur min ne doit pas dépasser la valeur max.</translation>
    </message>
    <message>
        <source>Max value should not be smaller than Min value.</source>
        <translation>La valeur max ne doit pas être inférieure à la valeur min.</translation>
    </message>
</context>
<context>
    <name>BarcodePart</name>
    <message>
        <source>Barcode</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <source>height(mm)</source>
        <translation>hauteur (mm)</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Compteur</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>KeyBoard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <source>Barcode Type</source>
        <translation>Type de code-barres</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>x(mm)</source>
        <translation>x (mm)</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Data Source</source>
        <translation>Source de données</translation>
    </message>
</context>
<context>
    <name>BatchPrintMonitorDialog</name>
    <message>
        <source>Batch Printing...</source>
        <translation>Impression par lot...</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Writing...</source>
        <translation>Écriture...</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Impression...</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Stopping ...</source>
        <translation>Arrêt en cours ...</translation>
    </message>
</context>
<context>
    <name>BlockEditDlg</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Hex:</source>
        <translation>Hex :</translation>
    </message>
    <message>
        <source>General Purpose Byte</source>
        <translation>Octet d&apos;usage général</translation>
    </message>
    <message>
        <source>Key A:</source>
        <translation>Clé A :</translation>
    </message>
    <message>
        <source>Key B:</source>
        <translation>Clé B :</translation>
    </message>
    <message>
        <source>Access Condition:</source>
        <translation>Condition d&apos;accès :</translation>
    </message>
    <message>
        <source>GPB:</source>
        <translation>GPB :</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Conseils</translation>
    </message>
    <message>
        <source>%1 still shows the zeros the card reads in its place. Writing makes 000000000000 the key. Write it?</source>
        <translation>%1 affiche encore les zéros que la carte lit à sa place. L&apos;écriture fera de 000000000000 la clé. Écrire ?</translation>
    </message>
    <message>
        <source>Invalid Data.</source>
        <translation>Données non valides.</translation>
    </message>
    <message>
        <source>invalid data.</source>
        <translation>données non valides.</translation>
    </message>
    <message>
        <source>These access bytes do not agree with their inverted copies: the card would lock the sector for good. Nothing was written.</source>
        <translation>Ces octets d&apos;accès ne concordent pas avec leurs copies inversées : la carte verrouillerait le secteur définitivement. Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Key A</source>
        <translation>Clé A</translation>
    </message>
    <message>
        <source>Key B</source>
        <translation>Clé B</translation>
    </message>
</context>
<context>
    <name>BottomToolPagePrint</name>
    <message>
        <source>Design</source>
        <translation>Conception</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Zoon In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoon Out</source>
        <translation>Zoom arrière</translation>
    </message>
</context>
<context>
    <name>BrowseWidget</name>
    <message>
        <source>Local Database</source>
        <translation>Base de données locale</translation>
    </message>
    <message>
        <source>./PL database.xls</source>
        <translation>./PL database.xls</translation>
    </message>
    <message>
        <source>Failed to export database!</source>
        <translation>Échec de l&apos;exportation de la base de données !</translation>
    </message>
    <message>
        <source>The provider was not found.
The program may not be installed correctly</source>
        <translation>Le fournisseur est introuvable.
Le programme n&apos;est peut-être pas installé correctement</translation>
    </message>
    <message>
        <source>Carry Out</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>The file has been exported, is it open now？</source>
        <translation>Le fichier a été exporté. L&apos;ouvrir maintenant ?</translation>
    </message>
    <message>
        <source>Exel file(*.xls *.xlsx *.accdb *.sqlite)</source>
        <translation>Fichier Excel (*.xls *.xlsx *.accdb *.sqlite)</translation>
    </message>
    <message>
        <source>Import %1 ?</source>
        <translation>Importer %1 ?</translation>
    </message>
    <message>
        <source>Failed to import!</source>
        <translation>Échec de l&apos;importation !</translation>
    </message>
    <message>
        <source>Please try the following.
.Disconnect other connections to the database file and close.
.Ensure database file attributes are not read-only.
.Save the extension of the Excel file,&apos;xlsx&apos; as &apos;xls&apos; format.
.Ensure that the database driver is installed correctly.</source>
        <translation>Essayez ce qui suit.
.Déconnectez les autres connexions au fichier de base de données et fermez-le.
.Vérifiez que le fichier de base de données n&apos;est pas en lecture seule.
.Enregistrez le fichier Excel d&apos;extension &apos;xlsx&apos; au format &apos;xls&apos;.
.Vérifiez que le pilote de base de données est correctement installé.</translation>
    </message>
    <message>
        <source>Column name or Table name should contain 
 Chinese characters,English letters, 
 Digits, underline only, and not be empty!</source>
        <translation>Le nom de colonne ou de table ne doit contenir 
 que des caractères chinois, des lettres latines, 
 des chiffres et des traits de soulignement, et ne pas être vide !</translation>
    </message>
    <message>
        <source>Inserting database failed!</source>
        <translation>Échec de l&apos;insertion dans la base de données !</translation>
    </message>
    <message>
        <source>Edit table data</source>
        <translation>Modifier les données de la table</translation>
    </message>
    <message>
        <source>If you want to edit the table data,
please unlock it.</source>
        <translation>Pour modifier les données de la table,
veuillez la déverrouiller.</translation>
    </message>
    <message>
        <source>Only Excel workbooks (.xls, .xlsx), Access databases (.accdb) 
and SQLite databases (.sqlite) can be imported.</source>
        <translation>Seuls les classeurs Excel (.xls, .xlsx), les bases Access (.accdb) 
et les bases SQLite (.sqlite) peuvent être importés.</translation>
    </message>
    <message>
        <source>The table already has a column named &quot;%1&quot;.</source>
        <translation>La table a déjà une colonne nommée « %1 ».</translation>
    </message>
    <message>
        <source>The table &quot;%1&quot; has %2 records in %3 columns; a sheet of an %4 file holds at most %5 records in %6 columns. Nothing was written.</source>
        <translation>La table « %1 » contient %2 enregistrements sur %3 colonnes ; une feuille d&apos;un fichier %4 en contient au plus %5 sur %6 colonnes. Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>The file has been exported. A workbook cell holds no picture, so these picture columns are empty in it: %1.
Open it now?</source>
        <translation>Le fichier a été exporté. Une cellule de classeur ne contient pas d&apos;image : ces colonnes d&apos;images y sont donc vides : %1.
L&apos;ouvrir maintenant ?</translation>
    </message>
</context>
<context>
    <name>CameraDialog</name>
    <message>
        <source>Camera Capture</source>
        <translation>Capture caméra</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Face Detect</source>
        <translation>Détection du visage</translation>
    </message>
    <message>
        <source>Photo Enhance</source>
        <translation>Amélioration de la photo</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capturer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Canvas</name>
    <message>
        <source>Export image</source>
        <translation>Exporter l&apos;image</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Export As An Image</source>
        <translation>Exporter en image</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Rogner</translation>
    </message>
    <message>
        <source>Reload Img.</source>
        <translation>Recharger l&apos;image</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Send to Front</source>
        <translation>Mettre au premier plan</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Mettre à l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Raise up</source>
        <translation>Avancer d&apos;un niveau</translation>
    </message>
    <message>
        <source>Lower Down</source>
        <translation>Reculer d&apos;un niveau</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>All Supported Formats(*.bmp *.png *.jpg)</source>
        <translation>Tous les formats pris en charge (*.bmp *.png *.jpg)</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>Database:</source>
        <translation>Base de données :</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Conception</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>CardAddFirst</name>
    <message>
        <source>Add A New Card</source>
        <translation>Ajouter une nouvelle carte</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
</context>
<context>
    <name>CardFolder</name>
    <message>
        <source>Nothing to show</source>
        <translation>Rien à afficher</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
</context>
<context>
    <name>CardFormatContainer</name>
    <message>
        <source>Size(mm):</source>
        <translation>Taille (mm) :</translation>
    </message>
    <message>
        <source>Type: </source>
        <translation>Type : </translation>
    </message>
    <message>
        <source>Card Settings</source>
        <translation>Paramètres de la carte</translation>
    </message>
    <message>
        <source>Overlayers:</source>
        <translation>Overlays :</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
</context>
<context>
    <name>CardInfoExpandable</name>
    <message>
        <source>Card Database Info</source>
        <translation>Infos base de données de la carte</translation>
    </message>
    <message>
        <source>Database: </source>
        <translation>Base de données : </translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Actuel :</translation>
    </message>
    <message>
        <source>Binded</source>
        <translation>Lié</translation>
    </message>
    <message>
        <source>Unbound.</source>
        <translation>Non lié.</translation>
    </message>
    <message>
        <source>Unbound</source>
        <translation>Non lié</translation>
    </message>
</context>
<context>
    <name>CardPrinterPQ5X</name>
    <message>
        <source>The printer library has no %1.</source>
        <translation>La bibliothèque d&apos;imprimante n&apos;a pas de %1.</translation>
    </message>
    <message>
        <source>libInit error: </source>
        <translation>erreur libInit : </translation>
    </message>
    <message>
        <source>PQ5X library not init.</source>
        <translation>Bibliothèque PQ5X non initialisée.</translation>
    </message>
    <message>
        <source>Don&apos;t find the printer</source>
        <translation>Imprimante introuvable</translation>
    </message>
    <message>
        <source>queryPrtStatus error: </source>
        <translation>erreur queryPrtStatus : </translation>
    </message>
    <message>
        <source>Ribbon End</source>
        <translation>Fin du ruban</translation>
    </message>
    <message>
        <source>card printer is not ready for print(mainStatus: %1, errStatus: %2, warningStatus: %3)</source>
        <translation>l&apos;imprimante de cartes n&apos;est pas prête à imprimer (mainStatus : %1, errStatus : %2, warningStatus : %3)</translation>
    </message>
    <message>
        <source>cardMove error: </source>
        <translation>erreur cardMove : </translation>
    </message>
    <message>
        <source>feedCard error: </source>
        <translation>erreur feedCard : </translation>
    </message>
    <message>
        <source>getCardPos error: </source>
        <translation>erreur getCardPos : </translation>
    </message>
    <message>
        <source>mAGCardRead open error: </source>
        <translation>erreur d&apos;ouverture mAGCardRead : </translation>
    </message>
    <message>
        <source>rW_Mag_Read error: </source>
        <translation>erreur rW_Mag_Read : </translation>
    </message>
    <message>
        <source>Track %1 data is too long: %2 bytes, at most %3.</source>
        <translation>Les données de la piste %1 sont trop longues : %2 octets, au plus %3.</translation>
    </message>
    <message>
        <source>rW_Mag_Write error: </source>
        <translation>erreur rW_Mag_Write : </translation>
    </message>
    <message>
        <source>cardprinter library uninit!</source>
        <translation>bibliothèque de l&apos;imprimante de cartes non initialisée !</translation>
    </message>
    <message>
        <source>contactCPUReset open error: </source>
        <translation>erreur d&apos;ouverture contactCPUReset : </translation>
    </message>
    <message>
        <source>rW_FindCar error: </source>
        <translation>erreur rW_FindCar : </translation>
    </message>
    <message>
        <source>rW_CPU_Reset error: </source>
        <translation>erreur rW_CPU_Reset : </translation>
    </message>
    <message>
        <source>APDU command is too long: %1 characters, at most %2.</source>
        <translation>La commande APDU est trop longue : %1 caractères, au plus %2.</translation>
    </message>
    <message>
        <source>rW_CPU_APDU error: </source>
        <translation>erreur rW_CPU_APDU : </translation>
    </message>
    <message>
        <source>contactAPDU open error: </source>
        <translation>erreur d&apos;ouverture contactAPDU : </translation>
    </message>
    <message>
        <source>Track %1 holds &quot;~&quot;, which the magnetic encoder cannot read back (it parts the tracks with it): remove it from the track.</source>
        <translation>La piste %1 contient « ~ », que l&apos;encodeur magnétique ne peut pas relire (il s&apos;en sert pour séparer les pistes) : retirez-le de la piste.</translation>
    </message>
</context>
<context>
    <name>CardType</name>
    <message>
        <source>Image path is empty!</source>
        <translation>Le chemin de l&apos;image est vide !</translation>
    </message>
    <message>
        <source>Please check if the database 
picture path field is empty!</source>
        <translation>Vérifiez si le champ de chemin d&apos;image 
de la base de données est vide !</translation>
    </message>
    <message>
        <source>Image path does not exist!</source>
        <translation>Le chemin de l&apos;image n&apos;existe pas !</translation>
    </message>
    <message>
        <source>Please check if the image path of 
the database does not exist!</source>
        <translation>Vérifiez si le chemin d&apos;image 
de la base de données existe !</translation>
    </message>
    <message>
        <source>No key value for record %1.</source>
        <translation>Aucune valeur de clé pour l&apos;enregistrement %1.</translation>
    </message>
    <message>
        <source>数据更新失败</source>
        <translation>Échec de la mise à jour des données</translation>
    </message>
</context>
<context>
    <name>CardWidget</name>
    <message>
        <source>List of objects</source>
        <translation>Liste des objets</translation>
    </message>
</context>
<context>
    <name>CardXmlSerializer</name>
    <message>
        <source>The database password could not be protected, so the card was not saved.</source>
        <translation>Le mot de passe de la base de données n&apos;a pas pu être protégé ; la carte n&apos;a donc pas été enregistrée.</translation>
    </message>
    <message>
        <source>The card file %1 could not be written: %2</source>
        <translation>Le fichier de carte %1 n&apos;a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>The card store could not be written.</source>
        <translation>La base des cartes n&apos;a pas pu être écrite.</translation>
    </message>
    <message>
        <source>The card store could not be written: %1</source>
        <translation>La base des cartes n&apos;a pas pu être écrite : %1</translation>
    </message>
</context>
<context>
    <name>CenterButtonMask</name>
    <message>
        <source>Design</source>
        <translation>Conception</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
</context>
<context>
    <name>ContactDlg</name>
    <message>
        <source>Inject card success</source>
        <translation>Carte insérée avec succès</translation>
    </message>
</context>
<context>
    <name>ContactlessDlg</name>
    <message>
        <source>Inject card success</source>
        <translation>Carte insérée avec succès</translation>
    </message>
</context>
<context>
    <name>CounterPart</name>
    <message>
        <source>Counter</source>
        <translation>Compteur</translation>
    </message>
    <message>
        <source>Justify with zero</source>
        <translation>Compléter avec des zéros</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Plage</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>max</source>
        <translation>max</translation>
    </message>
    <message>
        <source>Param.</source>
        <translation>Param.</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Incrément</translation>
    </message>
    <message>
        <source>Num. Digit</source>
        <translation>Nb chiffres</translation>
    </message>
</context>
<context>
    <name>CpuCardDlg</name>
    <message>
        <source>Uid:</source>
        <translation>UID :</translation>
    </message>
    <message>
        <source>Reset Info:</source>
        <translation>Infos de réinitialisation :</translation>
    </message>
    <message>
        <source>Commd:</source>
        <translation>Commande :</translation>
    </message>
    <message>
        <source>Recv:</source>
        <translation>Reçu :</translation>
    </message>
    <message>
        <source>Inject Card</source>
        <translation>Insérer la carte</translation>
    </message>
    <message>
        <source>Full Reset</source>
        <translation>Réinitialisation complète</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Eject Card</source>
        <translation>Éjecter la carte</translation>
    </message>
    <message>
        <source>Eject card success</source>
        <translation>Carte éjectée avec succès</translation>
    </message>
    <message>
        <source>The command holds &quot;%1&quot;, which is not a hexadecimal digit: type two of 0-9 and A-F for each byte, without spaces.</source>
        <translation>La commande contient « %1 », qui n&apos;est pas un chiffre hexadécimal : tapez deux chiffres de 0-9 et A-F par octet, sans espaces.</translation>
    </message>
    <message>
        <source>The command has %1 hexadecimal digits, an odd number: each byte takes two.</source>
        <translation>La commande compte %1 chiffres hexadécimaux, un nombre impair : chaque octet en prend deux.</translation>
    </message>
</context>
<context>
    <name>CropWidget</name>
    <message>
        <source>Fit to Item Size Proportion</source>
        <translation>Adapter aux proportions de l&apos;objet</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Rogner</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DAOProtocol</name>
    <message>
        <source>Empty Data.</source>
        <translation>Données vides.</translation>
    </message>
</context>
<context>
    <name>DBConnectDlg</name>
    <message>
        <source>Set Database</source>
        <translation>Définir la base de données</translation>
    </message>
</context>
<context>
    <name>DatabaseConnectDialog</name>
    <message>
        <source>Local database</source>
        <translation>Base de données locale</translation>
    </message>
    <message>
        <source>External database</source>
        <translation>Base de données externe</translation>
    </message>
    <message>
        <source>Connect to a local database</source>
        <translation>Se connecter à une base de données locale</translation>
    </message>
    <message>
        <source>Select a connected external database</source>
        <translation>Choisir une base de données externe connectée</translation>
    </message>
    <message>
        <source>New external database</source>
        <translation>Nouvelle base de données externe</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DatabaseInfoExpandable</name>
    <message>
        <source>Database</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Search row</source>
        <translation>Rechercher une ligne</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Enter Text...</source>
        <translation>Saisir le texte...</translation>
    </message>
    <message>
        <source>Image path is empty!</source>
        <translation>Le chemin de l&apos;image est vide !</translation>
    </message>
    <message>
        <source>Please check if the database 
picture path field is empty!</source>
        <translation>Vérifiez si le champ de chemin d&apos;image 
de la base de données est vide !</translation>
    </message>
    <message>
        <source>Image path does not exist!</source>
        <translation>Le chemin de l&apos;image n&apos;existe pas !</translation>
    </message>
    <message>
        <source>Please check if the image path of 
the database does not exist!</source>
        <translation>Vérifiez si le chemin d&apos;image 
de la base de données existe !</translation>
    </message>
    <message>
        <source>Can&apos;t find %1 record!</source>
        <translation>Enregistrement %1 introuvable !</translation>
    </message>
</context>
<context>
    <name>DatetimePart</name>
    <message>
        <source>Date Time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Date Time Format</source>
        <translation>Format de date et heure</translation>
    </message>
</context>
<context>
    <name>EncodingMessages</name>
    <message>
        <source>Tips</source>
        <translation>Conseils</translation>
    </message>
</context>
<context>
    <name>EventChannel</name>
    <message>
        <source>Card File(*.plx)</source>
        <translation>Fichier de carte (*.plx)</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>card: %1</source>
        <translation>carte : %1</translation>
    </message>
    <message>
        <source>The database to which the following cards </source>
        <translation>La base de données à laquelle les cartes suivantes </translation>
    </message>
    <message>
        <source> are connected will be disconnected at the same time:</source>
        <translation> sont connectées sera déconnectée en même temps :</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Conception</translation>
    </message>
    <message>
        <source>Are You Sure Disconnect The Database Link ? 
</source>
        <translation>Voulez-vous vraiment déconnecter la base de données ?
 
</translation>
    </message>
    <message>
        <source>Read failed</source>
        <translation>Échec de la lecture</translation>
    </message>
    <message>
        <source>Read successfully</source>
        <translation>Lecture réussie</translation>
    </message>
    <message>
        <source>Temporary file creation failed!</source>
        <translation>Échec de la création du fichier temporaire !</translation>
    </message>
    <message>
        <source>Card name cannot be empty!</source>
        <translation>Le nom de la carte ne peut pas être vide !</translation>
    </message>
    <message>
        <source>Open Template</source>
        <translation>Ouvrir un modèle</translation>
    </message>
    <message>
        <source>Cards File(*.plx)</source>
        <translation>Fichiers de carte (*.plx)</translation>
    </message>
    <message>
        <source>Card Name</source>
        <translation>Nom de la carte</translation>
    </message>
    <message>
        <source>Create New Card</source>
        <translation>Créer une nouvelle carte</translation>
    </message>
    <message>
        <source>Failed to New Card!</source>
        <translation>Échec de la création de la carte !</translation>
    </message>
    <message>
        <source>New Card name should contain Chinese characters, 
English letters, Digits, underline only, 
and not be empty!</source>
        <translation>Le nom de la nouvelle carte ne doit contenir que des caractères chinois, 
des lettres latines, des chiffres et des traits de soulignement, 
et ne pas être vide !</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 existe déjà.</translation>
    </message>
    <message>
        <source>Save failed</source>
        <translation>Échec de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>System template cannot be changed!</source>
        <translation>Le modèle système ne peut pas être modifié !</translation>
    </message>
    <message>
        <source>Close All Card Labels</source>
        <translation>Fermer tous les onglets de carte</translation>
    </message>
    <message>
        <source>Are You Sure You Want To Continue?</source>
        <translation>Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>New Card_</source>
        <translation>Nouvelle carte_</translation>
    </message>
    <message>
        <source>There is no card folder currently.
Please create a new card folder.</source>
        <translation>Il n&apos;y a actuellement aucun dossier de cartes.
Veuillez créer un nouveau dossier de cartes.</translation>
    </message>
    <message>
        <source>Select card folder</source>
        <translation>Choisir le dossier de cartes</translation>
    </message>
    <message>
        <source>The same card already exists
 in the system template: %1</source>
        <translation>La même carte existe déjà
 dans le modèle système : %1</translation>
    </message>
    <message>
        <source>The same card already exists: %1</source>
        <translation>La même carte existe déjà : %1</translation>
    </message>
    <message>
        <source>Rename Card</source>
        <translation>Renommer la carte</translation>
    </message>
    <message>
        <source>Failed to rename card!</source>
        <translation>Échec du renommage de la carte !</translation>
    </message>
    <message>
        <source>Card name should contain Chinese characters, 
English letters, Digits, underline only, 
and not be empty!</source>
        <translation>Le nom de la carte ne doit contenir que des caractères chinois, 
des lettres latines, des chiffres et des traits de soulignement, 
et ne pas être vide !</translation>
    </message>
    <message>
        <source>Please select card</source>
        <translation>Veuillez choisir une carte</translation>
    </message>
    <message>
        <source>Exported successfully</source>
        <translation>Exportation réussie</translation>
    </message>
    <message>
        <source>Card export failed.</source>
        <translation>Échec de l&apos;exportation de la carte.</translation>
    </message>
    <message>
        <source>Please select the target Card and then 
click export.</source>
        <translation>Choisissez la carte cible, puis 
cliquez sur Exporter.</translation>
    </message>
    <message>
        <source>Please choose the exported folder</source>
        <translation>Veuillez choisir le dossier d&apos;exportation</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Folder name must not be empty.</source>
        <translation>Le nom du dossier ne doit pas être vide.</translation>
    </message>
    <message>
        <source>Folder cannot be named all.</source>
        <translation>Le dossier ne peut pas s&apos;appeler Toutes.</translation>
    </message>
    <message>
        <source>Folder cannot be named User Template.</source>
        <translation>Le dossier ne peut pas s&apos;appeler Modèle utilisateur.</translation>
    </message>
    <message>
        <source>Folder cannot be named System Template.</source>
        <translation>Le dossier ne peut pas s&apos;appeler Modèle système.</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>Nom du dossier</translation>
    </message>
    <message>
        <source>Create folder</source>
        <translation>Créer un dossier</translation>
    </message>
    <message>
        <source>Folder name already exist.</source>
        <translation>Ce nom de dossier existe déjà.</translation>
    </message>
    <message>
        <source>Temp-</source>
        <translation>Temp-</translation>
    </message>
    <message>
        <source>%1 contains %2 which is opened!</source>
        <translation>%1 contient %2, qui est ouvert !</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Renommer le dossier</translation>
    </message>
    <message>
        <source>Delete folder</source>
        <translation>Supprimer le dossier</translation>
    </message>
    <message>
        <source>Delete %1 ?</source>
        <translation>Supprimer %1 ?</translation>
    </message>
    <message>
        <source>After deleting the card folder, the card folder 
cannot be recovered!</source>
        <translation>Une fois supprimé, le dossier de cartes 
ne peut pas être récupéré !</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Please select subfile paste.</source>
        <translation>Veuillez choisir un sous-fichier à coller.</translation>
    </message>
    <message>
        <source>Source template name conflicts with destinate.</source>
        <translation>Le nom du modèle source est en conflit avec la destination.</translation>
    </message>
    <message>
        <source>Paste failed!</source>
        <translation>Échec du collage !</translation>
    </message>
    <message>
        <source>%1 rename failed.</source>
        <translation>Échec du renommage de %1.</translation>
    </message>
    <message>
        <source>After deleting the card, the card cannot be 
recovered!</source>
        <translation>Une fois supprimée, la carte 
ne peut pas être récupérée !</translation>
    </message>
    <message>
        <source>Failed to delete!</source>
        <translation>Échec de la suppression !</translation>
    </message>
    <message>
        <source>Unbind the card from its database?</source>
        <translation>Délier la carte de sa base de données ?</translation>
    </message>
    <message>
        <source>The columns chosen for the card&apos;s objects will be cleared.</source>
        <translation>Les colonnes choisies pour les objets de la carte seront effacées.</translation>
    </message>
    <message>
        <source>Card reading</source>
        <translation>Lecture de la carte</translation>
    </message>
</context>
<context>
    <name>ExInfoTabPage</name>
    <message>
        <source>The table cannot be read: %1
Refresh to read it again.</source>
        <translation>Impossible de lire la table : %1
Actualiser pour la relire.</translation>
    </message>
</context>
<context>
    <name>ExternalTableView</name>
    <message>
        <source>Generate card</source>
        <translation>Générer la carte</translation>
    </message>
</context>
<context>
    <name>FieldListWidget</name>
    <message>
        <source>Input keyword</source>
        <translation>Saisir un mot-clé</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Can&apos;t find %1 record!</source>
        <translation>Enregistrement %1 introuvable !</translation>
    </message>
</context>
<context>
    <name>FileDataStreamHandle</name>
    <message>
        <source>Import Card</source>
        <translation>Importer une carte</translation>
    </message>
    <message>
        <source>Cards File(*.plx *.pl)</source>
        <translation>Fichiers de carte (*.plx *.pl)</translation>
    </message>
    <message>
        <source>Export Card</source>
        <translation>Exporter la carte</translation>
    </message>
    <message>
        <source>Card File(*.plx)</source>
        <translation>Fichier de carte (*.plx)</translation>
    </message>
    <message>
        <source>Select a Directory</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>These delivered files could not be read and were not imported:</source>
        <translation>Ces fichiers livrés n&apos;ont pas pu être lus et n&apos;ont pas été importés :</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... et %1 de plus.</translation>
    </message>
</context>
<context>
    <name>FillingColorPart</name>
    <message>
        <source>Filling</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Uni</translation>
    </message>
    <message>
        <source>Linear Gradient</source>
        <translation>Dégradé linéaire</translation>
    </message>
    <message>
        <source>Radial Gradient</source>
        <translation>Dégradé radial</translation>
    </message>
    <message>
        <source>Conical Gradient</source>
        <translation>Dégradé conique</translation>
    </message>
    <message>
        <source>Fill type</source>
        <translation>Type de remplissage</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Center X</source>
        <translation>Centre X</translation>
    </message>
    <message>
        <source>Center Y</source>
        <translation>Centre Y</translation>
    </message>
    <message>
        <source>Focal X</source>
        <translation>Foyer X</translation>
    </message>
    <message>
        <source>Focal Y</source>
        <translation>Foyer Y</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
</context>
<context>
    <name>FolderTabWidget</name>
    <message>
        <source>Enter your search term</source>
        <translation>Saisissez votre recherche</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
</context>
<context>
    <name>GenerateCardDialog</name>
    <message>
        <source>Select the column object that generated the card</source>
        <translation>Choisir l&apos;objet colonne qui génère la carte</translation>
    </message>
    <message>
        <source>Select all Front(F)</source>
        <translation>Tout sélectionner au recto (F)</translation>
    </message>
    <message>
        <source>Add column Object</source>
        <translation>Ajouter un objet colonne</translation>
    </message>
    <message>
        <source>Remove column Object</source>
        <translation>Retirer l&apos;objet colonne</translation>
    </message>
    <message>
        <source>Selected columns</source>
        <translation>Colonnes choisies</translation>
    </message>
    <message>
        <source>Select all Back(B)</source>
        <translation>Tout sélectionner au verso (B)</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>GeometryPart</name>
    <message>
        <source>Common</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Item ID</source>
        <translation>ID de l&apos;objet</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Printable</source>
        <translation>Imprimable</translation>
    </message>
    <message>
        <source>Protect</source>
        <translation>Protéger</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>x(mm)</source>
        <translation>x (mm)</translation>
    </message>
    <message>
        <source>y(mm)</source>
        <translation>y (mm)</translation>
    </message>
    <message>
        <source>width(mm)</source>
        <translation>largeur (mm)</translation>
    </message>
    <message>
        <source>height(mm)</source>
        <translation>hauteur (mm)</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Duplicate ID.</source>
        <translation>ID en double.</translation>
    </message>
</context>
<context>
    <name>HexBytes</name>
    <message>
        <source>%1: &quot;%2&quot; is not a hexadecimal digit.</source>
        <translation>%1 : « %2 » n&apos;est pas un chiffre hexadécimal.</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1 est vide.</translation>
    </message>
    <message>
        <source>%1: %2 hexadecimal digits, an odd number.</source>
        <translation>%1 : %2 chiffres hexadécimaux, un nombre impair.</translation>
    </message>
    <message>
        <source>Type two of 0-9 and A-F for each byte; blanks may separate them.</source>
        <translation>Saisissez deux caractères parmi 0-9 et A-F pour chaque octet ; des espaces peuvent les séparer.</translation>
    </message>
</context>
<context>
    <name>HistoryRecord</name>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>total</source>
        <translation>total</translation>
    </message>
    <message>
        <source>card(s)</source>
        <translation>carte(s)</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Effacer l&apos;historique</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Déplier</translation>
    </message>
    <message>
        <source>Nothing to show</source>
        <translation>Rien à afficher</translation>
    </message>
    <message>
        <source>Unexpand</source>
        <translation>Replier</translation>
    </message>
    <message>
        <source>Add New Record</source>
        <translation>Ajouter un enregistrement</translation>
    </message>
    <message>
        <source>Add a new record right now ~~</source>
        <translation>Ajoutez un nouvel enregistrement dès maintenant ~~</translation>
    </message>
    <message>
        <source>Do you want to clear all history?</source>
        <translation>Voulez-vous effacer tout l&apos;historique ?</translation>
    </message>
    <message>
        <source>After clearing the history, the history cannot be 
recovered!</source>
        <translation>Une fois effacé, l&apos;historique 
ne peut pas être récupéré !</translation>
    </message>
</context>
<context>
    <name>ID_Card_Dlg</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Sexe</translation>
    </message>
    <message>
        <source>Nation</source>
        <translation>Ethnie</translation>
    </message>
    <message>
        <source>Birth</source>
        <translation>Naissance</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Depart</source>
        <translation>Autorité</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Expire le</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>No Available ID Card!</source>
        <translation>Aucune carte d&apos;identité disponible !</translation>
    </message>
    <message>
        <source>Cannot Read ID Card</source>
        <translation>Impossible de lire la carte d&apos;identité</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Please select an import mode</source>
        <translation>Veuillez choisir un mode d&apos;importation</translation>
    </message>
    <message>
        <source>Append</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Import table added to current data table</source>
        <translation>La table importée est ajoutée à la table de données actuelle</translation>
    </message>
    <message>
        <source>Corver</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Import table replaced with current table</source>
        <translation>La table importée remplace la table actuelle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>InfoBrowseWidget</name>
    <message>
        <source>Enter your search term</source>
        <translation>Saisissez votre recherche</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>KEY1</source>
        <translation>KEY1</translation>
    </message>
    <message>
        <source>KEY2</source>
        <translation>KEY2</translation>
    </message>
    <message>
        <source>KEY3</source>
        <translation>KEY3</translation>
    </message>
    <message>
        <source>Customize...</source>
        <translation>Personnaliser...</translation>
    </message>
    <message>
        <source>Local Database</source>
        <translation>Base de données locale</translation>
    </message>
    <message>
        <source>Save %1 modified data before level ?</source>
        <translation>Enregistrer les données modifiées de %1 avant de quitter ?</translation>
    </message>
    <message>
        <source>Save modified data error!</source>
        <translation>Erreur lors de l&apos;enregistrement des données modifiées !</translation>
    </message>
    <message>
        <source>Save modified data Success!</source>
        <translation>Données modifiées enregistrées !</translation>
    </message>
</context>
<context>
    <name>InfoTabWidget</name>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>InfoWidget</name>
    <message>
        <source>Edit table data</source>
        <translation>Modifier les données de la table</translation>
    </message>
    <message>
        <source>If you want to edit the table data,
please unlock it.</source>
        <translation>Pour modifier les données de la table,
veuillez la déverrouiller.</translation>
    </message>
    <message>
        <source>No info tables !</source>
        <translation>Aucune table d&apos;informations !</translation>
    </message>
    <message>
        <source>Please create info tables first !</source>
        <translation>Veuillez d&apos;abord créer des tables d&apos;informations !</translation>
    </message>
    <message>
        <source>No columns data!</source>
        <translation>Aucune donnée de colonne !</translation>
    </message>
    <message>
        <source>Please create columns first!</source>
        <translation>Veuillez d&apos;abord créer des colonnes !</translation>
    </message>
    <message>
        <source>Create Table</source>
        <translation>Créer une table</translation>
    </message>
    <message>
        <source>Failed to rename info !</source>
        <translation>Échec du renommage des informations !</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>Copier la table</translation>
    </message>
    <message>
        <source>Failed to copy Info !</source>
        <translation>Échec de la copie des informations !</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Renommer le dossier</translation>
    </message>
    <message>
        <source>Create Column</source>
        <translation>Créer une colonne</translation>
    </message>
    <message>
        <source>Failed to create column !</source>
        <translation>Échec de la création de la colonne !</translation>
    </message>
    <message>
        <source>Modify Column</source>
        <translation>Modifier la colonne</translation>
    </message>
    <message>
        <source>Failed to modify column name !</source>
        <translation>Échec de la modification du nom de colonne !</translation>
    </message>
    <message>
        <source>Column name already exist.</source>
        <translation>Ce nom de colonne existe déjà.</translation>
    </message>
    <message>
        <source>Info name already exist.</source>
        <translation>Ce nom d&apos;informations existe déjà.</translation>
    </message>
    <message>
        <source>Column name should contain Chinese characters, 
English letters, Digits, underline only, 
and not be empty!</source>
        <translation>Le nom de colonne ne doit contenir que des caractères chinois, 
des lettres latines, des chiffres et des traits de soulignement, 
et ne pas être vide !</translation>
    </message>
    <message>
        <source>Info name should contain Chinese characters, 
English letters, Digits, underline only, 
and not be empty!</source>
        <translation>Le nom d&apos;informations ne doit contenir que des caractères chinois, 
des lettres latines, des chiffres et des traits de soulignement, 
et ne pas être vide !</translation>
    </message>
    <message>
        <source>Column Name</source>
        <translation>Nom de colonne</translation>
    </message>
    <message>
        <source>Info Name</source>
        <translation>Nom des informations</translation>
    </message>
    <message>
        <source>Copy Info Table error !</source>
        <translation>Erreur lors de la copie de la table d&apos;informations !</translation>
    </message>
    <message>
        <source>Please try again !</source>
        <translation>Veuillez réessayer !</translation>
    </message>
    <message>
        <source>Delete %1 ?</source>
        <translation>Supprimer %1 ?</translation>
    </message>
    <message>
        <source>%1 delete error!</source>
        <translation>Erreur lors de la suppression de %1 !</translation>
    </message>
    <message>
        <source>Lock Table error!</source>
        <translation>Erreur lors du verrouillage de la table !</translation>
    </message>
    <message>
        <source>Save modified data before refresh table?</source>
        <translation>Enregistrer les données modifiées avant d&apos;actualiser la table ?</translation>
    </message>
    <message>
        <source>Delete Field %1 ?</source>
        <translation>Supprimer le champ %1 ?</translation>
    </message>
    <message>
        <source>Delete Field success!</source>
        <translation>Champ supprimé !</translation>
    </message>
    <message>
        <source>Delete Field error!</source>
        <translation>Erreur lors de la suppression du champ !</translation>
    </message>
    <message>
        <source>Create row error !</source>
        <translation>Erreur lors de la création de la ligne !</translation>
    </message>
    <message>
        <source>Delete Rows ?</source>
        <translation>Supprimer les lignes ?</translation>
    </message>
    <message>
        <source>Delete Rows success!</source>
        <translation>Lignes supprimées !</translation>
    </message>
    <message>
        <source>Delete Rows error!</source>
        <translation>Erreur lors de la suppression des lignes !</translation>
    </message>
    <message>
        <source>None Data copied!</source>
        <translation>Aucune donnée copiée !</translation>
    </message>
    <message>
        <source>Paste Data Error!</source>
        <translation>Erreur lors du collage des données !</translation>
    </message>
    <message>
        <source>Save modified data Success!</source>
        <translation>Données modifiées enregistrées !</translation>
    </message>
    <message>
        <source>Save modified data error!</source>
        <translation>Erreur lors de l&apos;enregistrement des données modifiées !</translation>
    </message>
    <message>
        <source>Save modified data before refresh table ?</source>
        <translation>Enregistrer les données modifiées avant d&apos;actualiser la table ?</translation>
    </message>
    <message>
        <source>Your search term could not be found 
or the end of file was already reached</source>
        <translation>Le terme recherché est introuvable 
ou la fin du fichier a déjà été atteinte</translation>
    </message>
    <message>
        <source>Can not find a match record!</source>
        <translation>Aucun enregistrement correspondant !</translation>
    </message>
</context>
<context>
    <name>LanguageSelectDlg</name>
    <message>
        <source>Switch Language:</source>
        <translation>Changer de langue :</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>简体中文(Simplified)</source>
        <translation>简体中文(Simplified)</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Conseils</translation>
    </message>
    <message>
        <source>The Language option will be activated
after Plaquette restarted.</source>
        <translation>L&apos;option de langue sera activée
après le redémarrage de Plaquette.</translation>
    </message>
    <message>
        <source>The language choice could not be saved.</source>
        <translation>Le choix de la langue n&apos;a pas pu être enregistré.</translation>
    </message>
</context>
<context>
    <name>LanscapeBar</name>
    <message>
        <source>Front preview</source>
        <translation>Aperçu recto</translation>
    </message>
    <message>
        <source>Back preview</source>
        <translation>Aperçu verso</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenu</translation>
    </message>
</context>
<context>
    <name>LayerStack</name>
    <message>
        <source>Front</source>
        <translation>Recto</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Verso</translation>
    </message>
</context>
<context>
    <name>LineGeometryPart</name>
    <message>
        <source>Common</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Item ID</source>
        <translation>ID de l&apos;objet</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Printable</source>
        <translation>Imprimable</translation>
    </message>
    <message>
        <source>Protect</source>
        <translation>Protéger</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>x1(mm)</source>
        <translation>x1 (mm)</translation>
    </message>
    <message>
        <source>y1(mm)</source>
        <translation>y1 (mm)</translation>
    </message>
    <message>
        <source>x2(mm)</source>
        <translation>x2 (mm)</translation>
    </message>
    <message>
        <source>y2(mm)</source>
        <translation>y2 (mm)</translation>
    </message>
</context>
<context>
    <name>LineStylePart</name>
    <message>
        <source>Line Style</source>
        <translation>Style de ligne</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>style</source>
        <translation>style</translation>
    </message>
    <message>
        <source>color</source>
        <translation>couleur</translation>
    </message>
    <message>
        <source>line width(mm)</source>
        <translation>épaisseur du trait (mm)</translation>
    </message>
</context>
<context>
    <name>MagStripeBatchDlg</name>
    <message>
        <source>Table:</source>
        <translation>Table :</translation>
    </message>
    <message>
        <source>Track 1 Field:</source>
        <translation>Champ piste 1 :</translation>
    </message>
    <message>
        <source>Track 1 Content:</source>
        <translation>Contenu piste 1 :</translation>
    </message>
    <message>
        <source>Track 2 Field:</source>
        <translation>Champ piste 2 :</translation>
    </message>
    <message>
        <source>Track 2 Content:</source>
        <translation>Contenu piste 2 :</translation>
    </message>
    <message>
        <source>Track 3 Field:</source>
        <translation>Champ piste 3 :</translation>
    </message>
    <message>
        <source>Track 3 Content:</source>
        <translation>Contenu piste 3 :</translation>
    </message>
    <message>
        <source>Database bound</source>
        <translation>Base de données liée</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Actuel :</translation>
    </message>
    <message>
        <source>Unbound Database</source>
        <translation>Délier la base de données</translation>
    </message>
    <message>
        <source>Batch Print</source>
        <translation>Impression par lot</translation>
    </message>
    <message>
        <source>Batch Write</source>
        <translation>Écriture par lot</translation>
    </message>
    <message>
        <source>Please select magnetic track Field.</source>
        <translation>Veuillez choisir le champ de piste magnétique.</translation>
    </message>
    <message>
        <source>Do you want to batch write information to tracks and print it?</source>
        <translation>Voulez-vous écrire par lot les informations sur les pistes et les imprimer ?</translation>
    </message>
    <message>
        <source>Do you want to batch write information to the tracks and discharge the cards?</source>
        <translation>Voulez-vous écrire par lot les informations sur les pistes et éjecter les cartes ?</translation>
    </message>
</context>
<context>
    <name>MagStripeDlg</name>
    <message>
        <source>Printer:</source>
        <translation>Imprimante :</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Piste %1</translation>
    </message>
    <message>
        <source>Read Tracks</source>
        <translation>Lire les pistes</translation>
    </message>
    <message>
        <source>Card Out</source>
        <translation>Éjecter la carte</translation>
    </message>
    <message>
        <source>Set Database</source>
        <translation>Définir la base de données</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Write Tracks</source>
        <translation>Écrire les pistes</translation>
    </message>
    <message>
        <source>Please select magnetic track.</source>
        <translation>Veuillez choisir une piste magnétique.</translation>
    </message>
    <message>
        <source>Magnetic track data is empty.</source>
        <translation>Les données de piste magnétique sont vides.</translation>
    </message>
    <message>
        <source>Write the information to the track and print it?</source>
        <translation>Écrire les informations sur la piste et imprimer ?</translation>
    </message>
    <message>
        <source>Read MagneticCard Success</source>
        <translation>Lecture de la carte magnétique réussie</translation>
    </message>
    <message>
        <source>Out Card Success</source>
        <translation>Carte éjectée avec succès</translation>
    </message>
    <message>
        <source>Write MagneticCard Success</source>
        <translation>Écriture de la carte magnétique réussie</translation>
    </message>
</context>
<context>
    <name>MagneticThread</name>
    <message>
        <source>Unknown magnetic operation %1.</source>
        <translation>Opération magnétique inconnue %1.</translation>
    </message>
</context>
<context>
    <name>MaskWidget</name>
    <message>
        <source>Front</source>
        <translation>Recto</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Verso</translation>
    </message>
</context>
<context>
    <name>MifareClassicDlg</name>
    <message>
        <source>Sector:</source>
        <translation>Secteur :</translation>
    </message>
    <message>
        <source>Key Type:</source>
        <translation>Type de clé :</translation>
    </message>
    <message>
        <source>Key:</source>
        <translation>Clé :</translation>
    </message>
    <message>
        <source>Read Sector</source>
        <translation>Lire le secteur</translation>
    </message>
    <message>
        <source>Move To Encoder</source>
        <translation>Déplacer vers l&apos;encodeur</translation>
    </message>
    <message>
        <source>Eject Card</source>
        <translation>Éjecter la carte</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>ASCII</source>
        <translation>ASCII</translation>
    </message>
    <message>
        <source>Block 0</source>
        <translation>Bloc 0</translation>
    </message>
    <message>
        <source>Block 1</source>
        <translation>Bloc 1</translation>
    </message>
    <message>
        <source>Block 2</source>
        <translation>Bloc 2</translation>
    </message>
    <message>
        <source>Block 3(Trailer)</source>
        <translation>Bloc 3 (trailer)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Invalid Key Format.</source>
        <translation>Format de clé non valide.</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Conseils</translation>
    </message>
    <message>
        <source>Authenticate Error.</source>
        <translation>Erreur d&apos;authentification.</translation>
    </message>
    <message>
        <source>Read Sector Error.</source>
        <translation>Erreur de lecture du secteur.</translation>
    </message>
    <message>
        <source>No Available Card.</source>
        <translation>Aucune carte disponible.</translation>
    </message>
    <message>
        <source>Manufacturer Block</source>
        <translation>Bloc fabricant</translation>
    </message>
    <message>
        <source>Write Block Error!</source>
        <translation>Erreur d&apos;écriture du bloc !</translation>
    </message>
</context>
<context>
    <name>MoveRecordWidget</name>
    <message>
        <source>Data record set</source>
        <translation>Jeu d&apos;enregistrements</translation>
    </message>
    <message>
        <source>Current Record:</source>
        <translation>Enregistrement actuel :</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Refresh Record</source>
        <translation>Actualiser l&apos;enregistrement</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Premier</translation>
    </message>
    <message>
        <source>The First Record</source>
        <translation>Premier enregistrement</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Thse Previous Record</source>
        <translation>Enregistrement précédent</translation>
    </message>
    <message>
        <source>next</source>
        <translation>suivant</translation>
    </message>
    <message>
        <source>The Next Record</source>
        <translation>Enregistrement suivant</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Dernier</translation>
    </message>
    <message>
        <source>The Last Record</source>
        <translation>Dernier enregistrement</translation>
    </message>
    <message>
        <source>Detail Record</source>
        <translation>Détail de l&apos;enregistrement</translation>
    </message>
</context>
<context>
    <name>NavigationBar</name>
    <message>
        <source>Print Card</source>
        <translation>Imprimer la carte</translation>
    </message>
    <message>
        <source>Create Card</source>
        <translation>Créer une carte</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Plaquette</source>
        <translation>Plaquette</translation>
    </message>
</context>
<context>
    <name>NavigationButton</name>
    <message>
        <source>Telescopic navigation</source>
        <translation>Navigation rétractable</translation>
    </message>
</context>
<context>
    <name>NewCardByDefine</name>
    <message>
        <source>Card Selection</source>
        <translation>Choix de la carte</translation>
    </message>
    <message>
        <source>Card Type:</source>
        <translation>Type de carte :</translation>
    </message>
    <message>
        <source>Card Oriention:</source>
        <translation>Orientation de la carte :</translation>
    </message>
    <message>
        <source>Land.</source>
        <translation>Pays.</translation>
    </message>
    <message>
        <source>Port.</source>
        <translation>Port.</translation>
    </message>
    <message>
        <source>Card Name:</source>
        <translation>Nom de la carte :</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hauteur :</translation>
    </message>
    <message>
        <source>Overlayers:</source>
        <translation>Overlays :</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Define</source>
        <translation>Définir</translation>
    </message>
</context>
<context>
    <name>NoContactDlg</name>
    <message>
        <source>WriteTable:</source>
        <translation>Table d&apos;écriture :</translation>
    </message>
    <message>
        <source>PrimaryKey:</source>
        <translation>Clé primaire :</translation>
    </message>
    <message>
        <source>WriteColumn:</source>
        <translation>Colonne d&apos;écriture :</translation>
    </message>
    <message>
        <source>Unbound Database</source>
        <translation>Délier la base de données</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Please select primaryKey.</source>
        <translation>Veuillez choisir la clé primaire.</translation>
    </message>
    <message>
        <source>Please select writeColumn.</source>
        <translation>Veuillez choisir la colonne d&apos;écriture.</translation>
    </message>
    <message>
        <source>The write column must differ from the primary key.</source>
        <translation>La colonne d&apos;écriture doit différer de la clé primaire.</translation>
    </message>
</context>
<context>
    <name>OLEDBTableModel</name>
    <message>
        <source>Ole db exception fault</source>
        <translation>Erreur d&apos;exception OLE DB</translation>
    </message>
    <message>
        <source>The row to write is not known.</source>
        <translation>La ligne à écrire n&apos;est pas connue.</translation>
    </message>
</context>
<context>
    <name>ObjListWidget</name>
    <message>
        <source>Front</source>
        <translation>Recto</translation>
    </message>
    <message>
        <source>back</source>
        <translation>verso</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenu</translation>
    </message>
</context>
<context>
    <name>ObjManage</name>
    <message>
        <source>Line_</source>
        <translation>Line_</translation>
    </message>
    <message>
        <source>Rect_</source>
        <translation>Rect_</translation>
    </message>
    <message>
        <source>RoundRect_</source>
        <translation>RoundRect_</translation>
    </message>
    <message>
        <source>Ellipse_</source>
        <translation>Ellipse_</translation>
    </message>
    <message>
        <source>SimpleText_</source>
        <translation>SimpleText_</translation>
    </message>
    <message>
        <source>Counter_</source>
        <translation>Counter_</translation>
    </message>
    <message>
        <source>Date_</source>
        <translation>Date_</translation>
    </message>
    <message>
        <source>BrowseImag_</source>
        <translation>BrowseImag_</translation>
    </message>
    <message>
        <source>Barcode1D_</source>
        <translation>Barcode1D_</translation>
    </message>
    <message>
        <source>Barcode2D_</source>
        <translation>Barcode2D_</translation>
    </message>
    <message>
        <source>Signature_</source>
        <translation>Signature_</translation>
    </message>
    <message>
        <source>FingerPrint_</source>
        <translation>FingerPrint_</translation>
    </message>
    <message>
        <source>Camera_</source>
        <translation>Camera_</translation>
    </message>
    <message>
        <source>DatabaseImage_</source>
        <translation>DatabaseImage_</translation>
    </message>
    <message>
        <source>UHF_RFID_</source>
        <translation>UHF_RFID_</translation>
    </message>
</context>
<context>
    <name>OutlineAndShapePart</name>
    <message>
        <source>Outline and Shape</source>
        <translation>Contour et forme</translation>
    </message>
    <message>
        <source>Param.</source>
        <translation>Param.</translation>
    </message>
    <message>
        <source>No Outline</source>
        <translation>Sans contour</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Contour</translation>
    </message>
    <message>
        <source>style</source>
        <translation>style</translation>
    </message>
    <message>
        <source>color</source>
        <translation>couleur</translation>
    </message>
    <message>
        <source>line width(mm)</source>
        <translation>épaisseur du trait (mm)</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>x radius(mm)</source>
        <translation>rayon x (mm)</translation>
    </message>
    <message>
        <source>edge</source>
        <translation>bord</translation>
    </message>
    <message>
        <source>y radius(mm)</source>
        <translation>rayon y (mm)</translation>
    </message>
    <message>
        <source>start angle</source>
        <translation>angle de départ</translation>
    </message>
</context>
<context>
    <name>Overlayer</name>
    <message>
        <source>All Supported Formats(*.bmp *.png *.jpg)</source>
        <translation>Tous les formats pris en charge (*.bmp *.png *.jpg)</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
</context>
<context>
    <name>OverlayerDialog</name>
    <message>
        <source>OverLayer setting:</source>
        <translation>Réglage des overlays :</translation>
    </message>
    <message>
        <source>Select the available overlayer and adjust the overlayer sequence.</source>
        <translation>Choisissez les overlays disponibles et ajustez leur ordre.</translation>
    </message>
    <message>
        <source>select all</source>
        <translation>tout sélectionner</translation>
    </message>
    <message>
        <source>Add overlayer</source>
        <translation>Ajouter un overlay</translation>
    </message>
    <message>
        <source>Remove overlayer</source>
        <translation>Retirer l&apos;overlay</translation>
    </message>
    <message>
        <source>Move up overlayer</source>
        <translation>Monter l&apos;overlay</translation>
    </message>
    <message>
        <source>Move down overlayer</source>
        <translation>Descendre l&apos;overlay</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Selected overlayer: </source>
        <translation>Overlays choisis : </translation>
    </message>
</context>
<context>
    <name>ParentTabBar</name>
    <message>
        <source>Template</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Template </source>
        <translation>Modèle </translation>
    </message>
</context>
<context>
    <name>PickupCard</name>
    <message>
        <source>Card Management</source>
        <translation>Gestion des cartes</translation>
    </message>
    <message>
        <source>Cannot access the source template.</source>
        <translation>Impossible d&apos;accéder au modèle source.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Card Name</source>
        <translation>Nom de la carte</translation>
    </message>
    <message>
        <source>Failed to paste card !</source>
        <translation>Échec du collage de la carte !</translation>
    </message>
    <message>
        <source>Card name should contain Chinese characters, 
English letters, Digits, underline only, 
and not be empty!</source>
        <translation>Le nom de la carte ne doit contenir que des caractères chinois, 
des lettres latines, des chiffres et des traits de soulignement, 
et ne pas être vide !</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 existe déjà.</translation>
    </message>
    <message>
        <source>Failed to Paste.</source>
        <translation>Échec du collage.</translation>
    </message>
</context>
<context>
    <name>PicturePart</name>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Keep Aspect Ratio</source>
        <translation>Conserver les proportions</translation>
    </message>
    <message>
        <source>Gray Scale</source>
        <translation>Niveaux de gris</translation>
    </message>
    <message>
        <source>Crop Picture</source>
        <translation>Rogner l&apos;image</translation>
    </message>
    <message>
        <source>Record with file path</source>
        <translation>Enregistrement avec chemin de fichier</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Chiffres</translation>
    </message>
    <message>
        <source>Flip Ver.</source>
        <translation>Retourner vert.</translation>
    </message>
    <message>
        <source>Flip Hor.</source>
        <translation>Retourner horiz.</translation>
    </message>
    <message>
        <source>No Gradient</source>
        <translation>Sans dégradé</translation>
    </message>
    <message>
        <source>Linear Gradient</source>
        <translation>Dégradé linéaire</translation>
    </message>
    <message>
        <source>Radial Gradient</source>
        <translation>Dégradé radial</translation>
    </message>
    <message>
        <source>Conical Gradient</source>
        <translation>Dégradé conique</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Dégradé</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Start X</source>
        <translation>Début X</translation>
    </message>
    <message>
        <source>Start Y</source>
        <translation>Début Y</translation>
    </message>
    <message>
        <source>End X</source>
        <translation>Fin X</translation>
    </message>
    <message>
        <source>End Y</source>
        <translation>Fin Y</translation>
    </message>
    <message>
        <source>Center radius</source>
        <translation>Rayon central</translation>
    </message>
    <message>
        <source>Focal radius</source>
        <translation>Rayon focal</translation>
    </message>
    <message>
        <source>Center X</source>
        <translation>Centre X</translation>
    </message>
    <message>
        <source>Center Y</source>
        <translation>Centre Y</translation>
    </message>
    <message>
        <source>Focal X</source>
        <translation>Foyer X</translation>
    </message>
    <message>
        <source>Focal Y</source>
        <translation>Foyer Y</translation>
    </message>
    <message>
        <source>Angle: </source>
        <translation>Angle : </translation>
    </message>
    <message>
        <source>Database field</source>
        <translation>Champ de base de données</translation>
    </message>
    <message>
        <source>Digital search</source>
        <translation>Recherche numérique</translation>
    </message>
    <message>
        <source>Keyword search</source>
        <translation>Recherche par mot-clé</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Please select an folder</source>
        <translation>Veuillez choisir un dossier</translation>
    </message>
    <message>
        <source>Note: select search in database</source>
        <translation>Remarque : choisir la recherche dans la base de données</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>Choisir une image</translation>
    </message>
</context>
<context>
    <name>PrintDialog_Design</name>
    <message>
        <source>Card Printing</source>
        <translation>Impression de cartes</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Imprimante :</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>Options avancées</translation>
    </message>
    <message>
        <source>Clear Driver Options</source>
        <translation>Effacer les options du pilote</translation>
    </message>
    <message>
        <source>Amount of
Cards:</source>
        <translation>Nombre de
cartes :</translation>
    </message>
    <message>
        <source>Print only current datatable start record </source>
        <translation>Imprimer uniquement l&apos;enregistrement de départ de la table actuelle </translation>
    </message>
    <message>
        <source>Print Range:</source>
        <translation>Plage d&apos;impression :</translation>
    </message>
    <message>
        <source>Guide Table</source>
        <translation>Table guide</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>Enregistrement de début</translation>
    </message>
    <message>
        <source>End Record</source>
        <translation>Enregistrement de fin</translation>
    </message>
    <message>
        <source>Number of
Copies:</source>
        <translation>Nombre de
copies :</translation>
    </message>
    <message>
        <source>Front printed layer</source>
        <translation>Couche imprimée recto</translation>
    </message>
    <message>
        <source>Back printed layer</source>
        <translation>Couche imprimée verso</translation>
    </message>
    <message>
        <source>Print black elements</source>
        <translation>Imprimer les éléments noirs</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Card Writing</source>
        <translation>Écriture de cartes</translation>
    </message>
    <message>
        <source>Write only current datatable start record </source>
        <translation>Écrire uniquement l&apos;enregistrement de départ de la table actuelle </translation>
    </message>
    <message>
        <source>Write Range:</source>
        <translation>Plage d&apos;écriture :</translation>
    </message>
    <message>
        <source>Printing Range:</source>
        <translation>Plage d&apos;impression :</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Écrire</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>Note: the tracks are written to the card, then it is printed.</source>
        <translation>Remarque : les pistes sont écrites sur la carte, puis elle est imprimée.</translation>
    </message>
    <message>
        <source>Note: each card&apos;s tracks are written, then the card is printed.</source>
        <translation>Remarque : les pistes de chaque carte sont écrites, puis la carte est imprimée.</translation>
    </message>
    <message>
        <source>Note: each card&apos;s tracks are written, then the card is ejected; nothing is printed.</source>
        <translation>Remarque : les pistes de chaque carte sont écrites, puis la carte est éjectée ; rien n&apos;est imprimé.</translation>
    </message>
</context>
<context>
    <name>PrintLogDialog</name>
    <message>
        <source>Print record</source>
        <translation>Historique d&apos;impression</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>PrintThreadObject</name>
    <message>
        <source>No UHF reader is set up for this printer.</source>
        <translation>Aucun lecteur UHF n&apos;est configuré pour cette imprimante.</translation>
    </message>
    <message>
        <source>The UHF reader of this printer is of an unknown kind.</source>
        <translation>Le lecteur UHF de cette imprimante est d&apos;un type inconnu.</translation>
    </message>
    <message>
        <source>Unknown print mode %1.</source>
        <translation>Mode d&apos;impression inconnu %1.</translation>
    </message>
    <message>
        <source>No card is being printed.</source>
        <translation>Aucune carte n&apos;est en cours d&apos;impression.</translation>
    </message>
    <message>
        <source>The printer refused the print job: %1</source>
        <translation>L&apos;imprimante a refusé le travail d&apos;impression : %1</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>painter start failure</source>
        <translation>échec du démarrage du dessin</translation>
    </message>
    <message>
        <source>The print queue of %1 cannot be read.</source>
        <translation>La file d&apos;impression de %1 ne peut pas être lue.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Réussite</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>第</source>
        <translation>Carte </translation>
    </message>
    <message>
        <source>张</source>
        <translation>:</translation>
    </message>
    <message>
        <source>The UHF reader of the printer &quot;%1&quot; does not answer.</source>
        <translation>Le lecteur UHF de l&apos;imprimante « %1 » ne répond pas.</translation>
    </message>
    <message>
        <source>The UHF reader of the printer &quot;%1&quot; does not answer: %2</source>
        <translation>Le lecteur UHF de l&apos;imprimante « %1 » ne répond pas : %2</translation>
    </message>
    <message>
        <source>Not written.</source>
        <translation>Non écrit.</translation>
    </message>
</context>
<context>
    <name>PrintWidget_Print</name>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Num. cards</source>
        <translation>Nb cartes</translation>
    </message>
    <message>
        <source>Num. copies</source>
        <translation>Nb copies</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Imprimante :</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Advanced Options</source>
        <translation>Options avancées</translation>
    </message>
    <message>
        <source>Clear Driver Options</source>
        <translation>Effacer les options du pilote</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Plage d&apos;impression</translation>
    </message>
    <message>
        <source>Data Sheet</source>
        <translation>Feuille de données</translation>
    </message>
    <message>
        <source>Current records</source>
        <translation>Enregistrements actuels</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>Enregistrement de début</translation>
    </message>
    <message>
        <source>End Record</source>
        <translation>Enregistrement de fin</translation>
    </message>
    <message>
        <source>Front printed layer</source>
        <translation>Couche imprimée recto</translation>
    </message>
    <message>
        <source>Back printed layer</source>
        <translation>Couche imprimée verso</translation>
    </message>
    <message>
        <source>Print black elements</source>
        <translation>Imprimer les éléments noirs</translation>
    </message>
</context>
<context>
    <name>PrinterProcess</name>
    <message>
        <source>Tips</source>
        <translation>Conseils</translation>
    </message>
    <message>
        <source>No printer is available.</source>
        <translation>Aucune imprimante disponible.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Printer error!</source>
        <translation>Erreur d&apos;imprimante !</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>These barcodes cannot be encoded:
%1
Print anyway?</source>
        <translation>Ces codes-barres ne peuvent pas être encodés :
%1
Imprimer quand même ?</translation>
    </message>
    <message>
        <source>Record %1: %2</source>
        <translation>Enregistrement %1 : %2</translation>
    </message>
    <message>
        <source>Records not listed: %1</source>
        <translation>Enregistrements non listés : %1</translation>
    </message>
    <message>
        <source>This card holds a UHF RFID object and magnetic tracks: one print cannot write both. Nothing was written or printed.</source>
        <translation>Cette carte contient un objet RFID UHF et des pistes magnétiques : une seule impression ne peut pas écrire les deux. Rien n&apos;a été écrit ni imprimé.</translation>
    </message>
    <message>
        <source>This card holds a UHF RFID object: a print that captures contactless UIDs cannot also write its tag. Nothing was read or printed.</source>
        <translation>Cette carte contient un objet RFID UHF : une impression qui relève les UID sans contact ne peut pas aussi écrire son tag. Rien n&apos;a été lu ni imprimé.</translation>
    </message>
</context>
<context>
    <name>PrinterSDKThread</name>
    <message>
        <source>read error:</source>
        <translation>erreur de lecture :</translation>
    </message>
</context>
<context>
    <name>PropertyBar_Print</name>
    <message>
        <source>Front</source>
        <translation>Recto</translation>
    </message>
    <message>
        <source>back</source>
        <translation>verso</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>DataBase open fail.</source>
        <translation>Échec de l&apos;ouverture de la base de données.</translation>
    </message>
    <message>
        <source>DataBase record is empty.</source>
        <translation>L&apos;enregistrement de la base de données est vide.</translation>
    </message>
    <message>
        <source>Primatykey record formal error.</source>
        <translation>Erreur de format de l&apos;enregistrement de clé primaire.</translation>
    </message>
    <message>
        <source>Database query fail.</source>
        <translation>Échec de la requête sur la base de données.</translation>
    </message>
    <message>
        <source>Plaquette</source>
        <translation>Plaquette</translation>
    </message>
    <message>
        <source>The operation could not be completed. 
Because the %1 card is opening.</source>
        <translation>L&apos;opération n&apos;a pas pu être effectuée. 
La carte %1 est ouverte.</translation>
    </message>
    <message>
        <source>Failed to connect!</source>
        <translation>Échec de la connexion !</translation>
    </message>
    <message>
        <source>Close Current Database table: %1</source>
        <translation>Fermer la table de base de données actuelle : %1</translation>
    </message>
    <message>
        <source>Database file:%1 does not exist!</source>
        <translation>Le fichier de base de données %1 n&apos;existe pas !</translation>
    </message>
    <message>
        <source>The help could not be opened:</source>
        <translation>L&apos;aide n&apos;a pas pu être ouverte :</translation>
    </message>
    <message>
        <source>the local database refused the table</source>
        <translation>la base de données locale a refusé la table</translation>
    </message>
    <message>
        <source>line %1: a quoted cell does not end on its line</source>
        <translation>ligne %1 : une cellule entre guillemets ne se termine pas sur sa ligne</translation>
    </message>
    <message>
        <source>the first line must name the columns and the second give their kinds</source>
        <translation>la première ligne doit nommer les colonnes et la deuxième donner leurs types</translation>
    </message>
    <message>
        <source>line 2 gives a different number of kinds (%1) than the first line has columns (%2)</source>
        <translation>la ligne 2 donne un nombre de types (%1) différent du nombre de colonnes de la première ligne (%2)</translation>
    </message>
    <message>
        <source>a column is named &quot;%1&quot;, a name the program keeps for its own key</source>
        <translation>une colonne s&apos;appelle « %1 », un nom que le programme réserve à sa propre clé</translation>
    </message>
    <message>
        <source>the column name &quot;%1&quot; appears twice</source>
        <translation>le nom de colonne « %1 » apparaît deux fois</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a column name the program accepts</source>
        <translation>« %1 » n&apos;est pas un nom de colonne accepté par le programme</translation>
    </message>
    <message>
        <source>line 2: the kind &quot;%1&quot; is neither text nor picture</source>
        <translation>ligne 2 : le type « %1 » n&apos;est ni text ni picture</translation>
    </message>
    <message>
        <source>line %1 has a different number of cells (%2) than the first line has columns (%3)</source>
        <translation>la ligne %1 a un nombre de cellules (%2) différent du nombre de colonnes de la première ligne (%3)</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ce n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>the file is larger than %1 MB</source>
        <translation>le fichier dépasse %1 Mo</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>le fichier ne peut pas être lu (%1)</translation>
    </message>
</context>
<context>
    <name>QtDBTabelModel</name>
    <message>
        <source>Unable to find table </source>
        <translation>Table introuvable : </translation>
    </message>
    <message>
        <source>No Fields to update</source>
        <translation>Aucun champ à mettre à jour</translation>
    </message>
</context>
<context>
    <name>QuickToolbar</name>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Pin to top</source>
        <translation>Épingler en haut</translation>
    </message>
    <message>
        <source>UnTopping</source>
        <translation>Désépingler</translation>
    </message>
</context>
<context>
    <name>RFIDSettings</name>
    <message>
        <source>Encoding</source>
        <translation>Encodage</translation>
    </message>
    <message>
        <source>MIFARE</source>
        <translation>MIFARE</translation>
    </message>
    <message>
        <source>Magnetic Stripe</source>
        <translation>Piste magnétique</translation>
    </message>
    <message>
        <source>ID Card</source>
        <translation>Carte d&apos;identité</translation>
    </message>
    <message>
        <source>CPU Card</source>
        <translation>Carte à puce CPU</translation>
    </message>
    <message>
        <source>MagStripe</source>
        <translation>Piste magn.</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Contactless</source>
        <translation>Sans contact</translation>
    </message>
</context>
<context>
    <name>ReaderCardDlg</name>
    <message>
        <source>Printer:</source>
        <translation>Imprimante :</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Conseils</translation>
    </message>
    <message>
        <source>Move to encoder Success</source>
        <translation>Déplacement vers l&apos;encodeur réussi</translation>
    </message>
    <message>
        <source>Out Card Success</source>
        <translation>Carte éjectée avec succès</translation>
    </message>
</context>
<context>
    <name>RecordFailure</name>
    <message>
        <source>The database &quot;%1&quot; has no table &quot;%2&quot;.</source>
        <translation>La base de données « %1 » n’a pas de table « %2 ».</translation>
    </message>
    <message>
        <source>The table &quot;%1&quot; of the database &quot;%2&quot; has no column &quot;%3&quot;.</source>
        <translation>La table « %1 » de la base de données « %2 » n’a pas de colonne « %3 ».</translation>
    </message>
    <message>
        <source>Table not found!</source>
        <translation>Table introuvable !</translation>
    </message>
    <message>
        <source>Column not found!</source>
        <translation>Colonne introuvable !</translation>
    </message>
</context>
<context>
    <name>ReportHeaderView</name>
    <message>
        <source>Save modified data before sort column?</source>
        <translation>Enregistrer les données modifiées avant de trier la colonne ?</translation>
    </message>
    <message>
        <source>If you do not save, you cannot sort !</source>
        <translation>Sans enregistrement, le tri est impossible !</translation>
    </message>
</context>
<context>
    <name>ReportSearchDialog</name>
    <message>
        <source>Search or Replace</source>
        <translation>Rechercher ou remplacer</translation>
    </message>
    <message>
        <source>Search Content:</source>
        <translation>Contenu recherché :</translation>
    </message>
    <message>
        <source>Precise Search</source>
        <translation>Recherche exacte</translation>
    </message>
    <message>
        <source>Replace Content</source>
        <translation>Contenu de remplacement</translation>
    </message>
    <message>
        <source>Replace all the Columns</source>
        <translation>Remplacer dans toutes les colonnes</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Tout remplacer</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ReportSpace</name>
    <message>
        <source>total</source>
        <translation>total</translation>
    </message>
    <message>
        <source>item</source>
        <translation>éléments</translation>
    </message>
    <message>
        <source>20 items/page</source>
        <translation>20 éléments/page</translation>
    </message>
    <message>
        <source>50 items/page</source>
        <translation>50 éléments/page</translation>
    </message>
    <message>
        <source>100 items/page</source>
        <translation>100 éléments/page</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Aller à</translation>
    </message>
</context>
<context>
    <name>ReportTableView</name>
    <message>
        <source>All Supported Formats(*.bmp *.png *.jpg *.svg)</source>
        <translation>Tous les formats pris en charge (*.bmp *.png *.jpg *.svg)</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Updata</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Generate card</source>
        <translation>Générer la carte</translation>
    </message>
</context>
<context>
    <name>ResolutionSelectDialog</name>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>Define</source>
        <translation>Définir</translation>
    </message>
    <message>
        <source> dpi</source>
        <translation> dpi</translation>
    </message>
    <message>
        <source>Range: 72~1200 dpi</source>
        <translation>Plage : 72~1200 dpi</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>RotationPart</name>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
</context>
<context>
    <name>SINCardReaderInternal</name>
    <message>
        <source>Build recource manager fail.</source>
        <translation>Échec de la création du gestionnaire de ressources.</translation>
    </message>
    <message>
        <source>Cardreader not Exist.</source>
        <translation>Lecteur de cartes absent.</translation>
    </message>
    <message>
        <source>Cardreader disconnect fail.</source>
        <translation>Échec de la déconnexion du lecteur de cartes.</translation>
    </message>
    <message>
        <source>Release resource Manager fail.</source>
        <translation>Échec de la libération du gestionnaire de ressources.</translation>
    </message>
    <message>
        <source>Cardreader connect fail.</source>
        <translation>Échec de la connexion du lecteur de cartes.</translation>
    </message>
    <message>
        <source>Read card fail.</source>
        <translation>Échec de la lecture de la carte.</translation>
    </message>
    <message>
        <source>Data transmit fail.</source>
        <translation>Échec de la transmission des données.</translation>
    </message>
    <message>
        <source>Data begin Transaction fail.</source>
        <translation>Échec du début de la transaction de données.</translation>
    </message>
    <message>
        <source>Data end Transaction fail.</source>
        <translation>Échec de la fin de la transaction de données.</translation>
    </message>
    <message>
        <source>Unknow Error.</source>
        <translation>Erreur inconnue.</translation>
    </message>
    <message>
        <source>CardReaderLibraryInit fail!</source>
        <translation>Échec de l&apos;initialisation de la bibliothèque du lecteur de cartes !</translation>
    </message>
</context>
<context>
    <name>SalviaWidget</name>
    <message>
        <source>Health card read</source>
        <translation>Lecture de carte santé</translation>
    </message>
    <message>
        <source>usb port:</source>
        <translation>port USB :</translation>
    </message>
    <message>
        <source>Start read</source>
        <translation>Démarrer la lecture</translation>
    </message>
    <message>
        <source>Stop read</source>
        <translation>Arrêter la lecture</translation>
    </message>
</context>
<context>
    <name>SearchCardResultTopTip</name>
    <message>
        <source>Search Result</source>
        <translation>Résultat de la recherche</translation>
    </message>
    <message>
        <source>Not Found!</source>
        <translation>Introuvable !</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Verso</translation>
    </message>
</context>
<context>
    <name>Section2DComponent</name>
    <message>
        <source>2D component</source>
        <translation>Composant 2D</translation>
    </message>
    <message>
        <source>type</source>
        <translation>type</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>data</source>
        <translation>données</translation>
    </message>
</context>
<context>
    <name>SectionAztecCode</name>
    <message>
        <source>Auto resize</source>
        <translation>Taille automatique</translation>
    </message>
    <message>
        <source>Adjust size to</source>
        <translation>Ajuster la taille à</translation>
    </message>
    <message>
        <source>Min Error Correction</source>
        <translation>Correction d&apos;erreur minimale</translation>
    </message>
</context>
<context>
    <name>SectionDataMatrix</name>
    <message>
        <source>Adjust Size</source>
        <translation>Ajuster la taille</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Suppress rectangular symbols</source>
        <translation>Supprimer les symboles rectangulaires</translation>
    </message>
</context>
<context>
    <name>SectionDatabarExpandedStacked</name>
    <message>
        <source>Num. of columns</source>
        <translation>Nb de colonnes</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
</context>
<context>
    <name>SectionEncoding</name>
    <message>
        <source>Encoding</source>
        <translation>Encodage</translation>
    </message>
</context>
<context>
    <name>SectionMicroPDF417</name>
    <message>
        <source>Row height</source>
        <translation>Hauteur de ligne</translation>
    </message>
    <message>
        <source>Num. of data column</source>
        <translation>Nb de colonnes de données</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
</context>
<context>
    <name>SectionMicroQR</name>
    <message>
        <source>Auto resize</source>
        <translation>Taille automatique</translation>
    </message>
    <message>
        <source>Adjust size</source>
        <translation>Ajuster la taille</translation>
    </message>
    <message>
        <source>Add error correction</source>
        <translation>Ajouter une correction d&apos;erreur</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Quartile</source>
        <translation>Quartile</translation>
    </message>
</context>
<context>
    <name>SectionMsiPlessey</name>
    <message>
        <source>Check digit</source>
        <translation>Chiffre de contrôle</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Mod 11</source>
        <translation>Mod 11</translation>
    </message>
</context>
<context>
    <name>SectionPDF417</name>
    <message>
        <source>Row height</source>
        <translation>Hauteur de ligne</translation>
    </message>
    <message>
        <source>Num. of data column</source>
        <translation>Nb de colonnes de données</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Error Correction Capacity</source>
        <translation>Capacité de correction d&apos;erreur</translation>
    </message>
</context>
<context>
    <name>SectionQR</name>
    <message>
        <source>Auto resizing</source>
        <translation>Redimensionnement automatique</translation>
    </message>
    <message>
        <source>Adjust size</source>
        <translation>Ajuster la taille</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>Correction d&apos;erreur</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Quartile</source>
        <translation>Quartile</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevée</translation>
    </message>
</context>
<context>
    <name>SectionReadableText</name>
    <message>
        <source>Readable text</source>
        <translation>Texte lisible</translation>
    </message>
    <message>
        <source>font family</source>
        <translation>police</translation>
    </message>
    <message>
        <source>font size(pt)</source>
        <translation>taille de police (pt)</translation>
    </message>
</context>
<context>
    <name>SectionUPC</name>
    <message>
        <source>Guard bar size</source>
        <translation>Taille des barres de garde</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Language Setting</source>
        <translation>Paramètre de langue</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Update to lastest version.</source>
        <translation>Mettre à jour vers la dernière version.</translation>
    </message>
</context>
<context>
    <name>SignatureDlg</name>
    <message>
        <source>Signature Capture</source>
        <translation>Capture de signature</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Pen Pressure</source>
        <translation>Pression du stylet</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>SqlConnectDialog</name>
    <message>
        <source>Database Connection Wizard...</source>
        <translation>Assistant de connexion à une base de données...</translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Précédent</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Suivant &gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Database Driver</source>
        <translation>Pilote de base de données</translation>
    </message>
    <message>
        <source>Please select the database driver that identifies your database connection.</source>
        <translation>Veuillez choisir le pilote de base de données qui identifie votre connexion.</translation>
    </message>
    <message>
        <source>Datasource</source>
        <translation>Source de données</translation>
    </message>
    <message>
        <source>Please set the database driver options that you wish to connect.</source>
        <translation>Veuillez définir les options du pilote de base de données à connecter.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Conseils</translation>
    </message>
    <message>
        <source>Data Source Name is empty </source>
        <translation>Le nom de la source de données est vide </translation>
    </message>
    <message>
        <source>Server or Database is empty</source>
        <translation>Le serveur ou la base de données est vide</translation>
    </message>
    <message>
        <source>Sqlite3 file empty</source>
        <translation>Le fichier Sqlite3 est vide</translation>
    </message>
    <message>
        <source>Sqlite3 file is not exist</source>
        <translation>Le fichier Sqlite3 n&apos;existe pas</translation>
    </message>
    <message>
        <source>Microsoft Access file empty</source>
        <translation>Le fichier Microsoft Access est vide</translation>
    </message>
    <message>
        <source>Microsoft Access file is not exist</source>
        <translation>Le fichier Microsoft Access n&apos;existe pas</translation>
    </message>
    <message>
        <source>Microsoft Excel file empty</source>
        <translation>Le fichier Microsoft Excel est vide</translation>
    </message>
    <message>
        <source>Microsoft Excel file is not exist</source>
        <translation>Le fichier Microsoft Excel n&apos;existe pas</translation>
    </message>
</context>
<context>
    <name>SqlGetInfoFromUID</name>
    <message>
        <source>Tips</source>
        <translation>Conseils</translation>
    </message>
    <message>
        <source>Cannot Open Database File
Please Close Database File and Retry.</source>
        <translation>Impossible d&apos;ouvrir le fichier de base de données
Fermez le fichier de base de données et réessayez.</translation>
    </message>
</context>
<context>
    <name>SqlOLEDB</name>
    <message>
        <source>Ole db exception fault</source>
        <translation>Erreur d&apos;exception OLE DB</translation>
    </message>
    <message>
        <source>Please try the following.
.Disconnect other connections to the database file and close.
.Ensure database file attributes are not read-only.
.Save the extension of the Excel file,&apos;xlsx&apos; as &apos;xls&apos; format.
.Ensure that the database driver is installed correctly.</source>
        <translation>Essayez ce qui suit.
.Déconnectez les autres connexions au fichier de base de données et fermez-le.
.Vérifiez que le fichier de base de données n&apos;est pas en lecture seule.
.Enregistrez le fichier Excel d&apos;extension &apos;xlsx&apos; au format &apos;xls&apos;.
.Vérifiez que le pilote de base de données est correctement installé.</translation>
    </message>
    <message>
        <source>Please try the following.
.Disconnect other connections to the database file and close.
.Ensure database file attributes are not read-only.</source>
        <translation>Essayez ce qui suit.
.Déconnectez les autres connexions au fichier de base de données et fermez-le.
.Vérifiez que le fichier de base de données n&apos;est pas en lecture seule.</translation>
    </message>
    <message>
        <source>DataBase open fail.</source>
        <translation>Échec de l&apos;ouverture de la base de données.</translation>
    </message>
    <message>
        <source>PrimaryKey record format error.</source>
        <translation>Erreur de format de l&apos;enregistrement de clé primaire.</translation>
    </message>
</context>
<context>
    <name>SqlSettingMySQL</name>
    <message>
        <source>Connect infomation:</source>
        <translation>Informations de connexion :</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Serveur :</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>Base de données :</translation>
    </message>
    <message>
        <source>Database Login infomation(Leave blank if empty):</source>
        <translation>Informations de connexion à la base de données (laisser vide si aucune) :</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>User password:</source>
        <translation>Mot de passe :</translation>
    </message>
</context>
<context>
    <name>SqlSettingODBC</name>
    <message>
        <source>User DSN</source>
        <translation>DSN utilisateur</translation>
    </message>
    <message>
        <source>System DSN</source>
        <translation>DSN système</translation>
    </message>
    <message>
        <source>File DSN</source>
        <translation>DSN fichier</translation>
    </message>
    <message>
        <source>Data Source:</source>
        <translation>Source de données :</translation>
    </message>
    <message>
        <source>ODBC Datasource Administrator</source>
        <translation>Administrateur de sources de données ODBC</translation>
    </message>
    <message>
        <source>Login infomation(Leave blank if empty)</source>
        <translation>Informations de connexion (laisser vide si aucune)</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>User Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Open DSN file</source>
        <translation>Ouvrir un fichier DSN</translation>
    </message>
    <message>
        <source>DSN File (*.DSN)</source>
        <translation>Fichier DSN (*.DSN)</translation>
    </message>
</context>
<context>
    <name>SqlSettingOLEDBACCESS</name>
    <message>
        <source>Select or enter the database file:</source>
        <translation>Choisissez ou saisissez le fichier de base de données :</translation>
    </message>
    <message>
        <source>Access file:</source>
        <translation>Fichier Access :</translation>
    </message>
    <message>
        <source>Enter the login information if necessary:</source>
        <translation>Saisissez les informations de connexion si nécessaire :</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>User password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Select Microsoft Access file</source>
        <translation>Choisir un fichier Microsoft Access</translation>
    </message>
</context>
<context>
    <name>SqlSettingOLEDBSQLSERVER</name>
    <message>
        <source>Enter the database connect information:</source>
        <translation>Saisissez les informations de connexion à la base de données :</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Serveur :</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>Base de données :</translation>
    </message>
    <message>
        <source>Enter the login information:</source>
        <translation>Saisissez les informations de connexion :</translation>
    </message>
    <message>
        <source>Windows Authentication</source>
        <translation>Authentification Windows</translation>
    </message>
    <message>
        <source>SQL Server Authentication</source>
        <translation>Authentification SQL Server</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
</context>
<context>
    <name>SqlSettingSqlite</name>
    <message>
        <source>Database file:</source>
        <translation>Fichier de base de données :</translation>
    </message>
    <message>
        <source>Select Microsoft Excel file</source>
        <translation>Choisir un fichier Microsoft Excel</translation>
    </message>
    <message>
        <source>Select Sqlite3 file</source>
        <translation>Choisir un fichier Sqlite3</translation>
    </message>
</context>
<context>
    <name>SqlTypeWidget</name>
    <message>
        <source>If you use OLE-DB can not connect ACCESS, EXCEL,</source>
        <translation>Si OLE-DB ne peut pas se connecter à ACCESS ou EXCEL,</translation>
    </message>
    <message>
        <source>please download and install AccessDatabaseEngine.exe</source>
        <translation>téléchargez et installez AccessDatabaseEngine.exe</translation>
    </message>
    <message>
        <source>(Microsoft Access Database Engine 2010 Redistributable),</source>
        <translation>(Microsoft Access Database Engine 2010 Redistributable),</translation>
    </message>
    <message>
        <source>Or use ODBC connection.</source>
        <translation>ou utilisez une connexion ODBC.</translation>
    </message>
</context>
<context>
    <name>SwitcherBar</name>
    <message>
        <source>Attribute</source>
        <translation>Attributs</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Card Format</source>
        <translation>Format de carte</translation>
    </message>
</context>
<context>
    <name>TabPageCardDesign</name>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save Template</source>
        <translation>Enregistrer le modèle</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Save As Template</source>
        <translation>Enregistrer le modèle sous</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print Template</source>
        <translation>Imprimer le modèle</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>New Template</source>
        <translation>Nouveau modèle</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Open Template</source>
        <translation>Ouvrir un modèle</translation>
    </message>
    <message>
        <source>Selector</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>1D Code</source>
        <translation>Code 1D</translation>
    </message>
    <message>
        <source>Barcode 1D</source>
        <translation>Code-barres 1D</translation>
    </message>
    <message>
        <source>2D Code</source>
        <translation>Code 2D</translation>
    </message>
    <message>
        <source>Barcode 2D</source>
        <translation>Code-barres 2D</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>DB Image</source>
        <translation>Image BD</translation>
    </message>
    <message>
        <source>Database Image</source>
        <translation>Image de base de données</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>Camera Capture</source>
        <translation>Capture caméra</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Compteur</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Signature</translation>
    </message>
    <message>
        <source>Signature Capture</source>
        <translation>Capture de signature</translation>
    </message>
    <message>
        <source>Fp</source>
        <translation>Empreinte</translation>
    </message>
    <message>
        <source>Fingerprint Capture</source>
        <translation>Capture d&apos;empreinte</translation>
    </message>
    <message>
        <source>UHF RFID</source>
        <translation>RFID UHF</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Encodage</translation>
    </message>
    <message>
        <source>Encoding Settings</source>
        <translation>Paramètres d&apos;encodage</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Auto Zoom</source>
        <translation>Zoom automatique</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
</context>
<context>
    <name>TabPageCardManagementHead</name>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Paste the card on the clipboard into the folder</source>
        <translation>Coller la carte du presse-papiers dans le dossier</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Create Folder</source>
        <translation>Créer un dossier</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Supprimer le dossier</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Renommer le dossier</translation>
    </message>
    <message>
        <source>Export folder</source>
        <translation>Exporter le dossier</translation>
    </message>
    <message>
        <source>Create Template</source>
        <translation>Créer un modèle</translation>
    </message>
    <message>
        <source>Open Template</source>
        <translation>Ouvrir un modèle</translation>
    </message>
    <message>
        <source>Delete Template</source>
        <translation>Supprimer le modèle</translation>
    </message>
    <message>
        <source>Rename Template </source>
        <translation>Renommer le modèle </translation>
    </message>
    <message>
        <source>Rename Template</source>
        <translation>Renommer le modèle</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
</context>
<context>
    <name>TabPageClientsInfoEdit</name>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save changes to database</source>
        <translation>Enregistrer les modifications dans la base de données</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Refresh Local Database</source>
        <translation>Actualiser la base de données locale</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>More info table options</source>
        <translation>Plus d&apos;options de table d&apos;informations</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>Lock Table</source>
        <translation>Verrouiller la table</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>More column options</source>
        <translation>Plus d&apos;options de colonne</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>More row options</source>
        <translation>Plus d&apos;options de ligne</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Find and replace</source>
        <translation>Rechercher et remplacer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Export Info</source>
        <translation>Exporter les informations</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Import Info</source>
        <translation>Importer des informations</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Connect Database</source>
        <translation>Connecter la base de données</translation>
    </message>
    <message>
        <source>Refresh External Database</source>
        <translation>Actualiser la base de données externe</translation>
    </message>
    <message>
        <source>UnLock</source>
        <translation>Déverrouiller</translation>
    </message>
    <message>
        <source>UnLock Table</source>
        <translation>Déverrouiller la table</translation>
    </message>
</context>
<context>
    <name>TabPageSystemSettings</name>
    <message>
        <source>System setting</source>
        <translation>Paramètres système</translation>
    </message>
    <message>
        <source>Here you can do some user preferences on the system</source>
        <translation>Ici, vous pouvez régler vos préférences pour le système</translation>
    </message>
</context>
<context>
    <name>TempFolderWidget</name>
    <message>
        <source>Folders:</source>
        <translation>Dossiers :</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nouveau dossier</translation>
    </message>
</context>
<context>
    <name>TextCounterPart</name>
    <message>
        <source>Value should not be larger than Max value.</source>
        <translation>La valeur ne doit pas dépasser la valeur max.</translation>
    </message>
    <message>
        <source>Value should not be smaller than Min value.</source>
        <translation>La valeur ne doit pas être inférieure à la valeur min.</translation>
    </message>
    <message>
        <source>Min value should not be larger than Max value.</source>
        <translation>La valeur min ne doit pas dépasser la valeur max.</translation>
    </message>
    <message>
        <source>Max value should not be smaller than Min value.</source>
        <translation>La valeur max ne doit pas être inférieure à la valeur min.</translation>
    </message>
</context>
<context>
    <name>TextPopupWidget</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Please Enter Text</source>
        <translation>Veuillez saisir le texte</translation>
    </message>
    <message>
        <source>Please Enter Barcode Data</source>
        <translation>Veuillez saisir les données du code-barres</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Print Save</source>
        <translation>Enregistrer l&apos;impression</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>New Card</source>
        <translation>Nouvelle carte</translation>
    </message>
    <message>
        <source>Design Save</source>
        <translation>Enregistrer la conception</translation>
    </message>
    <message>
        <source>Save Design Card</source>
        <translation>Enregistrer la carte conçue</translation>
    </message>
    <message>
        <source>New Table</source>
        <translation>Nouvelle table</translation>
    </message>
    <message>
        <source>Save Database</source>
        <translation>Enregistrer la base de données</translation>
    </message>
    <message>
        <source>Save Table</source>
        <translation>Enregistrer la table</translation>
    </message>
    <message>
        <source>Refresh Database</source>
        <translation>Actualiser la base de données</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Switch Language</source>
        <translation>Changer de langue</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>À propos de nous</translation>
    </message>
    <message>
        <source>Help Document</source>
        <translation>Document d&apos;aide</translation>
    </message>
    <message>
        <source>Custom Quick Toolbar</source>
        <translation>Personnaliser la barre d&apos;outils rapide</translation>
    </message>
    <message>
        <source>Customize toolbar</source>
        <translation>Personnaliser la barre d&apos;outils</translation>
    </message>
</context>
<context>
    <name>ToolBarMenu</name>
    <message>
        <source>Create Table</source>
        <translation>Créer une table</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>Copier la table</translation>
    </message>
    <message>
        <source>Delete Table</source>
        <translation>Supprimer la table</translation>
    </message>
    <message>
        <source>Rename Table</source>
        <translation>Renommer la table</translation>
    </message>
    <message>
        <source>Create Row</source>
        <translation>Créer une ligne</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Supprimer la ligne</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>Copier la ligne</translation>
    </message>
    <message>
        <source>Paste Row</source>
        <translation>Coller la ligne</translation>
    </message>
    <message>
        <source>Create Column</source>
        <translation>Créer une colonne</translation>
    </message>
    <message>
        <source>Modify Column</source>
        <translation>Modifier la colonne</translation>
    </message>
    <message>
        <source>Delete Column</source>
        <translation>Supprimer la colonne</translation>
    </message>
</context>
<context>
    <name>TopLeftCheckBoxMask</name>
    <message>
        <source>Press the Alt key to cancel multiple selections</source>
        <translation>Appuyez sur Alt pour annuler la sélection multiple</translation>
    </message>
</context>
<context>
    <name>TopazSignatureDlg</name>
    <message>
        <source>Signature Capture</source>
        <translation>Capture de signature</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>pen width:</source>
        <translation>épaisseur du stylet :</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TypographyPart</name>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>color</source>
        <translation>couleur</translation>
    </message>
    <message>
        <source>char. spacing(%)</source>
        <translation>espacement (%)</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>Font Fmly</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>font size(pt)</source>
        <translation>taille de police (pt)</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Espacement</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Absolu</translation>
    </message>
    <message>
        <source>word spacing(mm)</source>
        <translation>espacement des mots (mm)</translation>
    </message>
    <message>
        <source>stretch</source>
        <translation>étirer</translation>
    </message>
    <message>
        <source>Single Line</source>
        <translation>Une ligne</translation>
    </message>
    <message>
        <source>Keep Aspect</source>
        <translation>Garder les proportions</translation>
    </message>
    <message>
        <source>Multi-line</source>
        <translation>Plusieurs lignes</translation>
    </message>
    <message>
        <source>Word wrap</source>
        <translation>Retour à la ligne</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Cap.</source>
        <translation>Casse</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Uppercase</source>
        <translation>Majuscules</translation>
    </message>
    <message>
        <source>Lowercase</source>
        <translation>Minuscules</translation>
    </message>
    <message>
        <source>SmallCaps</source>
        <translation>Petites majuscules</translation>
    </message>
    <message>
        <source>Capitalize Word</source>
        <translation>Majuscule à chaque mot</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Original output</source>
        <translation>Sortie d&apos;origine</translation>
    </message>
    <message>
        <source>Pinyin output</source>
        <translation>Sortie en pinyin</translation>
    </message>
    <message>
        <source>char. spacing(mm)</source>
        <translation>espacement (mm)</translation>
    </message>
</context>
<context>
    <name>UHFDirectWorker</name>
    <message>
        <source>Printer is busy.</source>
        <translation>L&apos;imprimante est occupée.</translation>
    </message>
    <message>
        <source>No available tag.</source>
        <translation>Aucune étiquette disponible.</translation>
    </message>
    <message>
        <source>read EPC error. the error code is: 0x</source>
        <translation>erreur de lecture de l&apos;EPC. le code d&apos;erreur est : 0x</translation>
    </message>
    <message>
        <source>read User data error. the error code is: 0x</source>
        <translation>erreur de lecture des données utilisateur. le code d&apos;erreur est : 0x</translation>
    </message>
    <message>
        <source>write EPC error. the error code is: 0x</source>
        <translation>erreur d&apos;écriture de l&apos;EPC. le code d&apos;erreur est : 0x</translation>
    </message>
    <message>
        <source>write USER data error. the error code is: 0x</source>
        <translation>erreur d&apos;écriture des données utilisateur. le code d&apos;erreur est : 0x</translation>
    </message>
    <message>
        <source>read TID data error. the error code is: 0x</source>
        <translation>erreur de lecture des données TID. le code d&apos;erreur est : 0x</translation>
    </message>
    <message>
        <source>read Kill-password error. the error code is: 0x</source>
        <translation>erreur de lecture du mot de passe kill. le code d&apos;erreur est : 0x</translation>
    </message>
    <message>
        <source>read Access-password error. the error code is: 0x</source>
        <translation>erreur de lecture du mot de passe d&apos;accès. le code d&apos;erreur est : 0x</translation>
    </message>
    <message>
        <source>password length should be 4.</source>
        <translation>la longueur du mot de passe doit être 4.</translation>
    </message>
    <message>
        <source>write Kill-password error. the error code is: 0x</source>
        <translation>erreur d&apos;écriture du mot de passe kill. le code d&apos;erreur est : 0x</translation>
    </message>
    <message>
        <source>write Access-password error. the error code is: 0x</source>
        <translation>erreur d&apos;écriture du mot de passe d&apos;accès. le code d&apos;erreur est : 0x</translation>
    </message>
    <message>
        <source>password error.</source>
        <translation>mot de passe erroné.</translation>
    </message>
    <message>
        <source>password should not be 0x00000000.</source>
        <translation>le mot de passe ne doit pas être 0x00000000.</translation>
    </message>
    <message>
        <source>Kill Tag error. the error code is: 0x</source>
        <translation>erreur de destruction de l&apos;étiquette. le code d&apos;erreur est : 0x</translation>
    </message>
    <message>
        <source>Open Port Error.</source>
        <translation>Erreur d&apos;ouverture du port.</translation>
    </message>
    <message>
        <source>insert card error.</source>
        <translation>erreur d&apos;insertion de la carte.</translation>
    </message>
    <message>
        <source>eject card error.</source>
        <translation>erreur d&apos;éjection de la carte.</translation>
    </message>
    <message>
        <source>get read power error.</source>
        <translation>erreur de lecture de la puissance de lecture.</translation>
    </message>
    <message>
        <source>get write power error.</source>
        <translation>erreur de lecture de la puissance d&apos;écriture.</translation>
    </message>
    <message>
        <source>get region error.</source>
        <translation>erreur de lecture de la région.</translation>
    </message>
    <message>
        <source>set read power error.</source>
        <translation>erreur de réglage de la puissance de lecture.</translation>
    </message>
    <message>
        <source>set write power error.</source>
        <translation>erreur de réglage de la puissance d&apos;écriture.</translation>
    </message>
    <message>
        <source>set region error.</source>
        <translation>erreur de réglage de la région.</translation>
    </message>
    <message>
        <source>The printer does not answer.</source>
        <translation>L&apos;imprimante ne répond pas.</translation>
    </message>
</context>
<context>
    <name>UHFEraseWorker</name>
    <message>
        <source>Printer is busy.</source>
        <translation>L&apos;imprimante est occupée.</translation>
    </message>
    <message>
        <source>No available tag.</source>
        <translation>Aucune étiquette disponible.</translation>
    </message>
    <message>
        <source>read EPC error. the error code is: 0x</source>
        <translation>erreur de lecture de l&apos;EPC. le code d&apos;erreur est : 0x</translation>
    </message>
    <message>
        <source>read User data error. the error code is: 0x</source>
        <translation>erreur de lecture des données utilisateur. le code d&apos;erreur est : 0x</translation>
    </message>
    <message>
        <source>write EPC error. the error code is: 0x</source>
        <translation>erreur d&apos;écriture de l&apos;EPC. le code d&apos;erreur est : 0x</translation>
    </message>
    <message>
        <source>write USER data error. the error code is: 0x</source>
        <translation>erreur d&apos;écriture des données utilisateur. le code d&apos;erreur est : 0x</translation>
    </message>
    <message>
        <source>read TID data error. the error code is: 0x</source>
        <translation>erreur de lecture des données TID. le code d&apos;erreur est : 0x</translation>
    </message>
    <message>
        <source>read Kill-password error. the error code is: 0x</source>
        <translation>erreur de lecture du mot de passe kill. le code d&apos;erreur est : 0x</translation>
    </message>
    <message>
        <source>read Access-password error. the error code is: 0x</source>
        <translation>erreur de lecture du mot de passe d&apos;accès. le code d&apos;erreur est : 0x</translation>
    </message>
    <message>
        <source>password length should be 4.</source>
        <translation>la longueur du mot de passe doit être 4.</translation>
    </message>
    <message>
        <source>write Kill-password error. the error code is: 0x</source>
        <translation>erreur d&apos;écriture du mot de passe kill. le code d&apos;erreur est : 0x</translation>
    </message>
    <message>
        <source>write Access-password error. the error code is: 0x</source>
        <translation>erreur d&apos;écriture du mot de passe d&apos;accès. le code d&apos;erreur est : 0x</translation>
    </message>
    <message>
        <source>password error.</source>
        <translation>mot de passe erroné.</translation>
    </message>
    <message>
        <source>password should not be 0x00000000.</source>
        <translation>le mot de passe ne doit pas être 0x00000000.</translation>
    </message>
    <message>
        <source>Kill Tag error. the error code is: 0x</source>
        <translation>erreur de destruction de l&apos;étiquette. le code d&apos;erreur est : 0x</translation>
    </message>
    <message>
        <source>Open Port Error.</source>
        <translation>Erreur d&apos;ouverture du port.</translation>
    </message>
    <message>
        <source>Open HID Interface Error.</source>
        <translation>Erreur d&apos;ouverture de l&apos;interface HID.</translation>
    </message>
    <message>
        <source>No Reader Device.</source>
        <translation>Aucun lecteur.</translation>
    </message>
    <message>
        <source>insert card error.</source>
        <translation>erreur d&apos;insertion de la carte.</translation>
    </message>
    <message>
        <source>eject card error.</source>
        <translation>erreur d&apos;éjection de la carte.</translation>
    </message>
    <message>
        <source>get read power error.</source>
        <translation>erreur de lecture de la puissance de lecture.</translation>
    </message>
    <message>
        <source>get write power error.</source>
        <translation>erreur de lecture de la puissance d&apos;écriture.</translation>
    </message>
    <message>
        <source>get region error.</source>
        <translation>erreur de lecture de la région.</translation>
    </message>
    <message>
        <source>set read power error.</source>
        <translation>erreur de réglage de la puissance de lecture.</translation>
    </message>
    <message>
        <source>set write power.</source>
        <translation>régler la puissance d&apos;écriture.</translation>
    </message>
    <message>
        <source>set region error.</source>
        <translation>erreur de réglage de la région.</translation>
    </message>
    <message>
        <source>The printer does not answer.</source>
        <translation>L&apos;imprimante ne répond pas.</translation>
    </message>
</context>
<context>
    <name>UHFRFIDDialog</name>
    <message>
        <source>UHF RFID</source>
        <translation>RFID UHF</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>Lock Permanently</source>
        <translation>Verrouiller définitivement</translation>
    </message>
    <message>
        <source>UnLock Permanently</source>
        <translation>Déverrouiller définitivement</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>Tag Content</source>
        <translation>Contenu de l&apos;étiquette</translation>
    </message>
    <message>
        <source>Access control</source>
        <translation>Contrôle d&apos;accès</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Printer: </source>
        <translation>Imprimante : </translation>
    </message>
    <message>
        <source>Device Status: </source>
        <translation>État de l&apos;appareil : </translation>
    </message>
    <message>
        <source>Insert card to read</source>
        <translation>Insérer la carte pour lire</translation>
    </message>
    <message>
        <source>Insert card to print</source>
        <translation>Insérer la carte pour imprimer</translation>
    </message>
    <message>
        <source>Insert card</source>
        <translation>Insérer la carte</translation>
    </message>
    <message>
        <source>Eject card</source>
        <translation>Éjecter la carte</translation>
    </message>
    <message>
        <source>Tag Status:</source>
        <translation>État de l&apos;étiquette :</translation>
    </message>
    <message>
        <source>Region:</source>
        <translation>Région :</translation>
    </message>
    <message>
        <source>Read Power: </source>
        <translation>Puissance de lecture : </translation>
    </message>
    <message>
        <source>Write Power: </source>
        <translation>Puissance d&apos;écriture : </translation>
    </message>
    <message>
        <source>Write according to the starting address:</source>
        <translation>Écrire à partir de l&apos;adresse de début :</translation>
    </message>
    <message>
        <source>(Block size: 16 bits)</source>
        <translation>(Taille de bloc : 16 bits)</translation>
    </message>
    <message>
        <source>read</source>
        <translation>lire</translation>
    </message>
    <message>
        <source>write</source>
        <translation>écrire</translation>
    </message>
    <message>
        <source>Area:</source>
        <translation>Zone :</translation>
    </message>
    <message>
        <source>TID: </source>
        <translation>TID : </translation>
    </message>
    <message>
        <source>Access Pwd: </source>
        <translation>Mot de passe d&apos;accès : </translation>
    </message>
    <message>
        <source>Kill Pwd: </source>
        <translation>Mot de passe kill : </translation>
    </message>
    <message>
        <source>Epc Block:</source>
        <translation>Bloc EPC :</translation>
    </message>
    <message>
        <source>User Block:</source>
        <translation>Bloc utilisateur :</translation>
    </message>
    <message>
        <source>TID Block:</source>
        <translation>Bloc TID :</translation>
    </message>
    <message>
        <source>Access Block:</source>
        <translation>Bloc d&apos;accès :</translation>
    </message>
    <message>
        <source>Kill Block:</source>
        <translation>Bloc kill :</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Écrire</translation>
    </message>
    <message>
        <source>Format: </source>
        <translation>Format : </translation>
    </message>
    <message>
        <source>Datetime: </source>
        <translation>Date et heure : </translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Value: </source>
        <translation>Valeur : </translation>
    </message>
    <message>
        <source>Digit Num: </source>
        <translation>Nb chiffres : </translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format :</translation>
    </message>
    <message>
        <source>Preview: </source>
        <translation>Aperçu : </translation>
    </message>
    <message>
        <source>Table: </source>
        <translation>Table : </translation>
    </message>
    <message>
        <source>Column: </source>
        <translation>Colonne : </translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Compteur</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <source>Print failure card</source>
        <translation>Imprimer la carte en échec</translation>
    </message>
    <message>
        <source>Display log file</source>
        <translation>Afficher le fichier journal</translation>
    </message>
    <message>
        <source>Please create a UHF RFID object from the top toolbar first. </source>
        <translation>Veuillez d&apos;abord créer un objet RFID UHF depuis la barre d&apos;outils du haut. </translation>
    </message>
    <message>
        <source>The printer is busy with a print job.</source>
        <translation>L&apos;imprimante est occupée par un travail d&apos;impression.</translation>
    </message>
    <message>
        <source>Operation Success</source>
        <translation>Opération réussie</translation>
    </message>
    <message>
        <source>Card is in position.</source>
        <translation>La carte est en position.</translation>
    </message>
    <message>
        <source>Card container is empty.</source>
        <translation>Le réservoir de cartes est vide.</translation>
    </message>
    <message>
        <source>Insert card error.</source>
        <translation>Erreur d&apos;insertion de la carte.</translation>
    </message>
    <message>
        <source>There is no card.</source>
        <translation>Il n&apos;y a pas de carte.</translation>
    </message>
    <message>
        <source>Eject card error.</source>
        <translation>Erreur d&apos;éjection de la carte.</translation>
    </message>
    <message>
        <source>Please create a UHF object from the advanced tool first. </source>
        <translation>Veuillez d&apos;abord créer un objet UHF depuis les outils avancés. </translation>
    </message>
    <message>
        <source>No Reader Device.</source>
        <translation>Aucun lecteur.</translation>
    </message>
    <message>
        <source>Please select at least one area to write.</source>
        <translation>Veuillez choisir au moins une zone à écrire.</translation>
    </message>
    <message>
        <source>Need to enter an integer multiple of 16.</source>
        <translation>Il faut saisir un multiple entier de 16.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Type: </source>
        <translation>Type : </translation>
    </message>
    <message>
        <source>Content: </source>
        <translation>Contenu : </translation>
    </message>
    <message>
        <source>Please enter the Access password</source>
        <translation>Veuillez saisir le mot de passe d&apos;accès</translation>
    </message>
    <message>
        <source>A counter of more than %1 digits does not fit the memory bank.</source>
        <translation>Un compteur de plus de %1 chiffres ne tient pas dans la banque mémoire.</translation>
    </message>
    <message>
        <source>Warnning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>No available reader.</source>
        <translation>Aucun lecteur disponible.</translation>
    </message>
    <message>
        <source>tips</source>
        <translation>Conseils</translation>
    </message>
    <message>
        <source>hex</source>
        <translation>hex</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texte</translation>
    </message>
    <message>
        <source>EPC</source>
        <translation>EPC</translation>
    </message>
    <message>
        <source>USER</source>
        <translation>USER</translation>
    </message>
    <message>
        <source>Kill password</source>
        <translation>Mot de passe Kill</translation>
    </message>
    <message>
        <source>Access password</source>
        <translation>Mot de passe d&apos;accès</translation>
    </message>
    <message>
        <source>EPC hex data</source>
        <translation>Données hexadécimales EPC</translation>
    </message>
    <message>
        <source>User hex data</source>
        <translation>Données hexadécimales utilisateur</translation>
    </message>
    <message>
        <source>The UHF object keeps its earlier data.</source>
        <translation>L&apos;objet UHF garde ses données précédentes.</translation>
    </message>
    <message>
        <source>%1 is empty.</source>
        <translation>%1 est vide.</translation>
    </message>
</context>
<context>
    <name>UltraLightDlg</name>
    <message>
        <source>Page:</source>
        <translation>Page :</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Données :</translation>
    </message>
    <message>
        <source>Move To Encoder</source>
        <translation>Déplacer vers l&apos;encodeur</translation>
    </message>
    <message>
        <source>Eject Card</source>
        <translation>Éjecter la carte</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Écrire</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Invalid Page Number.</source>
        <translation>Numéro de page non valide.</translation>
    </message>
    <message>
        <source>No Available Card.</source>
        <translation>Aucune carte disponible.</translation>
    </message>
    <message>
        <source>Read Page Error!</source>
        <translation>Erreur de lecture de la page !</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Conseils</translation>
    </message>
    <message>
        <source>Page %1 holds lock or one-time bits: bits set there can never be cleared. Write it?</source>
        <translation>La page %1 contient des bits de verrouillage ou à usage unique : les bits positionnés ne pourront jamais être effacés. Écrire ?</translation>
    </message>
    <message>
        <source>Write Page Error!</source>
        <translation>Erreur d&apos;écriture de la page !</translation>
    </message>
    <message>
        <source>Data: byte %1 holds one digit; type both digits of it, or leave it empty.</source>
        <translation>Données : l&apos;octet %1 n&apos;a qu&apos;un chiffre ; tapez ses deux chiffres ou laissez-le vide.</translation>
    </message>
    <message>
        <source>Data: byte %1 is empty while a later byte is typed; fill it, or empty the bytes after it.</source>
        <translation>Données : l&apos;octet %1 est vide alors qu&apos;un octet suivant est saisi ; remplissez-le ou videz les octets qui le suivent.</translation>
    </message>
    <message>
        <source>Data is empty: type the bytes of the page.</source>
        <translation>Les données sont vides : tapez les octets de la page.</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>New Version Found</source>
        <translation>Nouvelle version disponible</translation>
    </message>
    <message>
        <source>Version Info:</source>
        <translation>Informations de version :</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>Do not remind at next time.</source>
        <translation>Ne plus me le rappeler.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Checking ...</source>
        <translation>Vérification ...</translation>
    </message>
    <message>
        <source>PL is up to date.</source>
        <translation>PL est à jour.</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>Opération annulée</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Délai de connexion dépassé</translation>
    </message>
    <message>
        <source>Update Package is broken.</source>
        <translation>Le paquet de mise à jour est endommagé.</translation>
    </message>
    <message>
        <source>Please check network connection.</source>
        <translation>Veuillez vérifier la connexion réseau.</translation>
    </message>
</context>
<context>
    <name>UpdateEmpInfoDialog</name>
    <message>
        <source>Edit ID</source>
        <translation>Modifier l&apos;ID</translation>
    </message>
    <message>
        <source>Employee Name:</source>
        <translation>Nom de l&apos;employé :</translation>
    </message>
    <message>
        <source>Employee Department:</source>
        <translation>Service de l&apos;employé :</translation>
    </message>
    <message>
        <source>Employee ID:</source>
        <translation>Matricule de l&apos;employé :</translation>
    </message>
    <message>
        <source>Camera Path:</source>
        <translation>Chemin de l&apos;appareil photo :</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Ouvrir...</translation>
    </message>
    <message>
        <source>Manage Path:</source>
        <translation>Chemin de gestion :</translation>
    </message>
    <message>
        <source>Personal Path( If not From Camera ):</source>
        <translation>Chemin personnel (si ce n&apos;est pas depuis l&apos;appareil photo) :</translation>
    </message>
    <message>
        <source>crop</source>
        <translation>rogner</translation>
    </message>
    <message>
        <source>Save The Print Info to CSV file</source>
        <translation>Enregistrer les infos d&apos;impression dans un fichier CSV</translation>
    </message>
    <message>
        <source>Read Card</source>
        <translation>Lire la carte</translation>
    </message>
    <message>
        <source>Get Image</source>
        <translation>Obtenir l&apos;image</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Set Get Directory</source>
        <translation>Définir le dossier source</translation>
    </message>
    <message>
        <source>Set Save Directory</source>
        <translation>Définir le dossier d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Select a Directory</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>avertissement</translation>
    </message>
    <message>
        <source>Encoder Unavailabe!</source>
        <translation>Encodeur indisponible !</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Employee ID not allow empty</source>
        <translation>Le matricule de l&apos;employé ne peut pas être vide</translation>
    </message>
    <message>
        <source>No Available Card!</source>
        <translation>Aucune carte disponible !</translation>
    </message>
    <message>
        <source>employeeData.xls does not exist</source>
        <translation>employeeData.xls n&apos;existe pas</translation>
    </message>
    <message>
        <source>Employee Not Found</source>
        <translation>Employé introuvable</translation>
    </message>
    <message>
        <source>Multi Employee Refer to the Same UID</source>
        <translation>Plusieurs employés renvoient au même UID</translation>
    </message>
    <message>
        <source>Empty ID</source>
        <translation>ID vide</translation>
    </message>
    <message>
        <source>Please Select a Directory to Get Photo!</source>
        <translation>Veuillez choisir un dossier où prendre la photo !</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot name a photo file.</source>
        <translation>« %1 » ne peut pas nommer un fichier photo.</translation>
    </message>
    <message>
        <source>Please Select Photo Source Directory and Photo Storage Directory!</source>
        <translation>Veuillez choisir le dossier source et le dossier de stockage des photos !</translation>
    </message>
    <message>
        <source>No Available Photo in Camera Directory</source>
        <translation>Aucune photo disponible dans le dossier de l&apos;appareil photo</translation>
    </message>
    <message>
        <source>Invalid Information!</source>
        <translation>Informations non valides !</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot name a photo file. The photo is not saved.</source>
        <translation>« %1 » ne peut pas nommer un fichier photo. La photo n&apos;est pas enregistrée.</translation>
    </message>
    <message>
        <source>No Photo Storage Directory. The photo is not saved.</source>
        <translation>Aucun dossier de stockage des photos. La photo n&apos;est pas enregistrée.</translation>
    </message>
    <message>
        <source>Cannot save the photo to %1</source>
        <translation>Impossible d&apos;enregistrer la photo dans %1</translation>
    </message>
    <message>
        <source>Cannot Create a Print Record
Please Close Record File and Retry.</source>
        <translation>Impossible de créer un historique d&apos;impression
Fermez le fichier d&apos;historique et réessayez.</translation>
    </message>
</context>
<context>
    <name>ViewFinder</name>
    <message>
        <source>No Available Camera.</source>
        <translation>Aucune caméra disponible.</translation>
    </message>
    <message>
        <source>Camera Error: </source>
        <translation>Erreur de caméra : </translation>
    </message>
    <message>
        <source>Face Detect Library Missing</source>
        <translation>Bibliothèque de détection du visage manquante</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Conseils</translation>
    </message>
</context>
<context>
    <name>WaitProgressDlg</name>
    <message>
        <source>Handling ...</source>
        <translation>Traitement ...</translation>
    </message>
</context>
<context>
    <name>WorkSpace</name>
    <message>
        <source>Content</source>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>All Supported Formats(*.bmp *.png *.jpg *jpeg *.svg *.tif *.tiff)</source>
        <translation>Tous les formats pris en charge (*.bmp *.png *.jpg *jpeg *.svg *.tif *.tiff)</translation>
    </message>
    <message>
        <source>Please Browse Image</source>
        <translation>Veuillez choisir une image</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Conseils</translation>
    </message>
    <message>
        <source>This feature only supports Topaz and Wacom devices.
Please download and install the current device SDK.</source>
        <translation>Cette fonction ne prend en charge que les appareils Topaz et Wacom.
Veuillez télécharger et installer le SDK de l&apos;appareil actuel.</translation>
    </message>
    <message>
        <source>Download Topaz SDK</source>
        <translation>Télécharger le SDK Topaz</translation>
    </message>
    <message>
        <source>Download Wacom Driver</source>
        <translation>Télécharger le pilote Wacom</translation>
    </message>
    <message>
        <source>This feature only supports Topaz devices.
Please download and install the current device SDK.</source>
        <translation>Cette fonction ne prend en charge que les appareils Topaz.
Veuillez télécharger et installer le SDK de l&apos;appareil actuel.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>No fingerprint image detected!</source>
        <translation>Aucune image d&apos;empreinte détectée !</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read as a picture.
Please choose a BMP, PNG, JPG, SVG or TIFF image.</source>
        <translation>Le fichier « %1 » ne peut pas être lu comme une image.
Veuillez choisir une image BMP, PNG, JPG, SVG ou TIFF.</translation>
    </message>
</context>
</TS>
