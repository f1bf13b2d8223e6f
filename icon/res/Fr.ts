<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>AboutDialogView</name>
        <message>
            <source>About</source>
            <translation>À propos</translation>
        </message>
        <message>
            <source>Tivora Printer Firmware Upgrade Tool</source>
            <translation>Outil de mise à jour du micrologiciel des imprimantes Tivora</translation>
        </message>
        <message>
            <source>Tool version:</source>
            <translation>Version de l'outil :</translation>
        </message>
        <message>
            <source>Firmware version No.</source>
            <translation>N° de version du micrologiciel</translation>
        </message>
        <message>
            <source>User License Agreement</source>
            <translation>Contrat de licence utilisateur</translation>
        </message>
        <message>
            <source>Privacy Policy</source>
            <translation>Politique de confidentialité</translation>
        </message>
        <message>
            <source>Keep your printers on current firmware. All rights reserved.</source>
            <translation>Gardez vos imprimantes à jour. Tous droits réservés.</translation>
        </message>
    </context>
    <context>
        <name>CheckBoxHeader</name>
        <message>
            <source>Select all on this page</source>
            <translation>Tout sélectionner sur cette page</translation>
        </message>
    </context>
    <context>
        <name>CustomMsgBoxDlg</name>
        <message>
            <source>Tips</source>
            <translation>Information</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
    </context>
    <context>
        <name>DialogFrame</name>
        <message>
            <source>Close</source>
            <translation>Fermer</translation>
        </message>
    </context>
    <context>
        <name>FWInformation</name>
        <message>
            <source>Version info.</source>
            <translation>Infos de version</translation>
        </message>
    </context>
    <context>
        <name>FirmwareDetection</name>
        <message>
            <source>The upgrade service could not be reached for %1 printer(s).</source>
            <translation>Le service de mise à jour n'a pas pu être joint pour %1 imprimante(s).</translation>
        </message>
        <message>
            <source>%1 printer(s) have no newer firmware.</source>
            <translation>%1 imprimante(s) n'ont pas de micrologiciel plus récent.</translation>
        </message>
        <message>
            <source>The upgrade service refused %1 printer(s): %2</source>
            <translation>Le service de mise à jour a refusé %1 imprimante(s) : %2</translation>
        </message>
    </context>
    <context>
        <name>PrintSearchDialog</name>
        <message>
            <source>Searching...</source>
            <translation>Recherche en cours...</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
    </context>
    <context>
        <name>PrinterRegistry</name>
        <message>
            <source>Loading now...</source>
            <translation>Chargement...</translation>
        </message>
    </context>
    <context>
        <name>PrinterStatus</name>
        <message>
            <source>No USB connection</source>
            <translation>Pas de connexion USB</translation>
        </message>
        <message>
            <source>No network</source>
            <translation>Pas de réseau</translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>Prête</translation>
        </message>
        <message>
            <source>Sleep</source>
            <translation>Veille</translation>
        </message>
        <message>
            <source>Initializing</source>
            <translation>Initialisation</translation>
        </message>
        <message>
            <source>Warming Up</source>
            <translation>Préchauffage</translation>
        </message>
        <message>
            <source>Printing</source>
            <translation>Impression</translation>
        </message>
        <message>
            <source>Crit (int) err</source>
            <translation>Erreur critique (interne)</translation>
        </message>
        <message>
            <source>Front cover open</source>
            <translation>Capot avant ouvert</translation>
        </message>
        <message>
            <source>Rear cover open</source>
            <translation>Capot arrière ouvert</translation>
        </message>
        <message>
            <source>Cartridge not installed</source>
            <translation>Cartouche non installée</translation>
        </message>
        <message>
            <source>Cartridge mismatched</source>
            <translation>Cartouche incompatible</translation>
        </message>
        <message>
            <source>Out of toner</source>
            <translation>Toner épuisé</translation>
        </message>
        <message>
            <source>Automatic feeder tray is out of paper</source>
            <translation>Le bac d'alimentation automatique est vide</translation>
        </message>
        <message>
            <source>Manual feeder tray is out of paper</source>
            <translation>Le bac d'alimentation manuelle est vide</translation>
        </message>
        <message>
            <source>Feed Failed</source>
            <translation>Échec de l'alimentation</translation>
        </message>
        <message>
            <source>Feed Jam</source>
            <translation>Bourrage à l'alimentation</translation>
        </message>
        <message>
            <source>Middle Jam</source>
            <translation>Bourrage central</translation>
        </message>
        <message>
            <source>Exit Jam</source>
            <translation>Bourrage en sortie</translation>
        </message>
        <message>
            <source>Duplex unit jam</source>
            <translation>Bourrage dans l'unité recto verso</translation>
        </message>
        <message>
            <source>Printing paper size mismatch error</source>
            <translation>Erreur : format de papier incompatible</translation>
        </message>
        <message>
            <source>Paper Unmatched</source>
            <translation>Papier non conforme</translation>
        </message>
        <message>
            <source>No drum</source>
            <translation>Pas de tambour</translation>
        </message>
        <message>
            <source>Out of drum</source>
            <translation>Tambour usé</translation>
        </message>
        <message>
            <source>Cancelling</source>
            <translation>Annulation</translation>
        </message>
        <message>
            <source>Duplex printing paper size mismatch error</source>
            <translation>Erreur : format de papier incompatible en recto verso</translation>
        </message>
        <message>
            <source>Drum Units Mismat.</source>
            <translation>Tambour incompatible</translation>
        </message>
        <message>
            <source>Low toner in cartridge</source>
            <translation>Niveau de toner bas</translation>
        </message>
        <message>
            <source>life of the drum unit will come to an end</source>
            <translation>le tambour arrive en fin de vie</translation>
        </message>
        <message>
            <source>Toner remainder of toner cartridge is low and life of the drum unit will come to an end</source>
            <translation>Le toner restant est bas et le tambour arrive en fin de vie</translation>
        </message>
        <message>
            <source>Unknown error</source>
            <translation>Erreur inconnue</translation>
        </message>
    </context>
    <context>
        <name>RegistryFile</name>
        <message>
            <source>print.ini was not saved: another program keeps it locked.</source>
            <translation>print.ini n'a pas été enregistré : un autre programme le garde verrouillé.</translation>
        </message>
        <message>
            <source>print.ini was not saved: it cannot be read.</source>
            <translation>print.ini n'a pas été enregistré : il ne peut pas être lu.</translation>
        </message>
        <message>
            <source>print.ini was not saved: no copy of it can be written in its folder.</source>
            <translation>print.ini n'a pas été enregistré : aucune copie ne peut être écrite dans son dossier.</translation>
        </message>
        <message>
            <source>print.ini was not saved: the changed settings cannot be written.</source>
            <translation>print.ini n'a pas été enregistré : les réglages modifiés ne peuvent pas être écrits.</translation>
        </message>
        <message>
            <source>print.ini was not saved: it cannot be replaced.</source>
            <translation>print.ini n'a pas été enregistré : il ne peut pas être remplacé.</translation>
        </message>
    </context>
    <context>
        <name>RegistryRefusalNotice</name>
        <message>
            <source>%1
The printer list was not changed. Repeat your last step once the file can be written again.
File: %2</source>
            <translation>%1
La liste des imprimantes n'a pas été modifiée. Répétez votre dernière action dès que le fichier pourra de nouveau être écrit.
Fichier : %2</translation>
        </message>
    </context>
    <context>
        <name>SearchConfigView</name>
        <message>
            <source>Search for printers</source>
            <translation>Rechercher des imprimantes</translation>
        </message>
        <message>
            <source>Select search mode</source>
            <translation>Choisir le mode de recherche</translation>
        </message>
        <message>
            <source>USB search</source>
            <translation>Recherche USB</translation>
        </message>
        <message>
            <source>IP search</source>
            <translation>Recherche IP</translation>
        </message>
        <message>
            <source>SNMPv1</source>
            <translation>SNMPv1</translation>
        </message>
        <message>
            <source>SNMPv2</source>
            <translation>SNMPv2</translation>
        </message>
        <message>
            <source>SNMPv3</source>
            <translation>SNMPv3</translation>
        </message>
        <message>
            <source>SNMP search retry count</source>
            <translation>Nombre de tentatives de recherche SNMP</translation>
        </message>
        <message>
            <source>SNMP search timeout time (seconds)</source>
            <translation>Délai d'attente de la recherche SNMP (secondes)</translation>
        </message>
        <message>
            <source>SNMPv1 community</source>
            <translation>Communauté SNMPv1</translation>
        </message>
        <message>
            <source>SNMPv2 community</source>
            <translation>Communauté SNMPv2</translation>
        </message>
        <message>
            <source>SNMPv3 user name</source>
            <translation>Nom d'utilisateur SNMPv3</translation>
        </message>
        <message>
            <source>SNMPv3 password</source>
            <translation>Mot de passe SNMPv3</translation>
        </message>
        <message>
            <source>SNMPv3 private key</source>
            <translation>Clé privée SNMPv3</translation>
        </message>
        <message>
            <source>IP address range search</source>
            <translation>Recherche par plage d'adresses IP</translation>
        </message>
        <message>
            <source>Fixed IP search</source>
            <translation>Recherche par adresse IP fixe</translation>
        </message>
        <message>
            <source>Range start part %1</source>
            <translation>Début de plage, partie %1</translation>
        </message>
        <message>
            <source>Range end part %1</source>
            <translation>Fin de plage, partie %1</translation>
        </message>
        <message>
            <source>Fixed address part %1</source>
            <translation>Adresse fixe, partie %1</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Input</source>
            <translation>Saisir</translation>
        </message>
        <message>
            <source>Clear %1</source>
            <translation>Effacer %1</translation>
        </message>
        <message>
            <source>Add Printer</source>
            <translation>Ajouter une imprimante</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Tout sélectionner</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Rechercher</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Ajouter</translation>
        </message>
        <message>
            <source>Found printers</source>
            <translation>Imprimantes trouvées</translation>
        </message>
        <message>
            <source>Please select at least one SNMP version</source>
            <translation>Veuillez sélectionner au moins une version SNMP</translation>
        </message>
        <message>
            <source>Please enter the correct IP address</source>
            <translation>Veuillez saisir une adresse IP correcte</translation>
        </message>
        <message>
            <source>SNMPV1 configuration information cannot be empty</source>
            <translation>Les informations de configuration SNMPV1 ne peuvent pas être vides</translation>
        </message>
        <message>
            <source>SNMPV2 configuration information cannot be empty</source>
            <translation>Les informations de configuration SNMPV2 ne peuvent pas être vides</translation>
        </message>
        <message>
            <source>SNMPV3 configuration information cannot be empty</source>
            <translation>Les informations de configuration SNMPV3 ne peuvent pas être vides</translation>
        </message>
        <message>
            <source>The IP address you entered is out of range, and the maximum number of IPs supported is</source>
            <translation>L'adresse IP saisie est hors plage ; le nombre maximal d'adresses IP prises en charge est de</translation>
        </message>
        <message>
            <source>Printer Search</source>
            <translation>Recherche d'imprimantes</translation>
        </message>
        <message>
            <source>Printer unavailable</source>
            <translation>Imprimante indisponible</translation>
        </message>
        <message>
            <source>No printer found</source>
            <translation>Aucune imprimante trouvée</translation>
        </message>
        <message>
            <source>No printer was added: the printer list file %1 was not found.</source>
            <translation>Aucune imprimante ajoutée : le fichier de la liste des imprimantes %1 est introuvable.</translation>
        </message>
        <message>
            <source>Configuration succeeded</source>
            <translation>Configuration réussie</translation>
        </message>
        <message>
            <source>The maximum number of monitored printers has been reached. Please delete and try again!</source>
            <translation>Le nombre maximal d'imprimantes surveillées est atteint. Supprimez-en et réessayez !</translation>
        </message>
        <message>
            <source>Already existing printers</source>
            <translation>Imprimante déjà existante</translation>
        </message>
        <message>
            <source>Already exist, update or not?</source>
            <translation>Existe déjà, mettre à jour ?</translation>
        </message>
    </context>
    <context>
        <name>SearchResultDlg</name>
        <message>
            <source>Serial No.</source>
            <translation>N° de série</translation>
        </message>
        <message>
            <source>Select %1</source>
            <translation>Sélectionner %1</translation>
        </message>
    </context>
    <context>
        <name>SelectItem</name>
        <message>
            <source>Per page</source>
            <translation>Par page</translation>
        </message>
    </context>
    <context>
        <name>UpgradeSession</name>
        <message>
            <source>Upgrade precautions:</source>
            <translation>Précautions de mise à jour :</translation>
        </message>
        <message>
            <source>Do not disconnect the power during the upgrade, and ensure the computer and printer are in wake-up state.</source>
            <translation>Ne coupez pas l'alimentation pendant la mise à jour et veillez à ce que l'ordinateur et l'imprimante restent en éveil.</translation>
        </message>
        <message>
            <source>The upgrade duration is affected by the computer processing speed and network speed, please wait patiently;</source>
            <translation>La durée de la mise à jour dépend de la vitesse de l'ordinateur et du réseau, veuillez patienter ;</translation>
        </message>
        <message>
            <source>No printers need updating</source>
            <translation>Aucune imprimante à mettre à jour</translation>
        </message>
        <message>
            <source>Please detect the firmware first</source>
            <translation>Veuillez d'abord détecter le micrologiciel</translation>
        </message>
        <message>
            <source>Cancelled</source>
            <translation>Annulé</translation>
        </message>
        <message>
            <source>No firmware could be downloaded for these printers: %1</source>
            <translation>Aucun micrologiciel n'a pu être téléchargé pour ces imprimantes : %1</translation>
        </message>
    </context>
    <context>
        <name>UpgradeState</name>
        <message>
            <source>Upgradable</source>
            <translation>Mise à jour possible</translation>
        </message>
        <message>
            <source>Upgrade failed</source>
            <translation>Échec de la mise à jour</translation>
        </message>
        <message>
            <source>Latest version</source>
            <translation>Dernière version</translation>
        </message>
        <message>
            <source>Failed to upgrade</source>
            <translation>Mise à jour impossible</translation>
        </message>
        <message>
            <source>Not detected</source>
            <translation>Non détecté</translation>
        </message>
        <message>
            <source>Unknown status</source>
            <translation>État inconnu</translation>
        </message>
        <message>
            <source>Waiting for restart</source>
            <translation>Attente du redémarrage</translation>
        </message>
    </context>
    <context>
        <name>UpgradeStatusView</name>
        <message>
            <source>All</source>
            <translation>Tous</translation>
        </message>
        <message>
            <source>Upgrade status</source>
            <translation>État de la mise à niveau</translation>
        </message>
    </context>
    <context>
        <name>UserLicenseDialog</name>
        <message>
            <source>I agree</source>
            <translation>J'accepte</translation>
        </message>
        <message>
            <source>User License Agreement</source>
            <translation>Contrat de licence utilisateur</translation>
        </message>
        <message>
            <source>and</source>
            <translation>et</translation>
        </message>
        <message>
            <source>Privacy Policy</source>
            <translation>Politique de confidentialité</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Suivant</translation>
        </message>
    </context>
    <context>
        <name>WorkbookExport</name>
        <message>
            <source>ID</source>
            <translation>N°</translation>
        </message>
        <message>
            <source>Device model</source>
            <translation>Modèle de l'appareil</translation>
        </message>
        <message>
            <source>Connect Type</source>
            <translation>Type de connexion</translation>
        </message>
        <message>
            <source>Serial No.</source>
            <translation>N° de série</translation>
        </message>
        <message>
            <source>Current Version</source>
            <translation>Version actuelle</translation>
        </message>
        <message>
            <source>New version</source>
            <translation>Nouvelle version</translation>
        </message>
        <message>
            <source>Upgrade status</source>
            <translation>État de la mise à niveau</translation>
        </message>
        <message>
            <source>choose Dir</source>
            <translation>Choisir un dossier</translation>
        </message>
        <message>
            <source>Export succeeded</source>
            <translation>Exportation réussie</translation>
        </message>
        <message>
            <source>The workbook %1 could not be saved: %2</source>
            <translation>Impossible d'enregistrer le classeur %1 : %2</translation>
        </message>
    </context>
    <context>
        <name>loadingDialogForUpgrade</name>
        <message>
            <source>Upgrade progress</source>
            <translation>Progression de la mise à jour</translation>
        </message>
        <message>
            <source>Printers of this upgrade</source>
            <translation>Imprimantes de cette mise à jour</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Sending %1 %</source>
            <translation>Envoi %1 %</translation>
        </message>
        <message>
            <source>Queued</source>
            <translation>En attente</translation>
        </message>
        <message>
            <source>Waiting for restart</source>
            <translation>Attente du redémarrage</translation>
        </message>
        <message>
            <source>Downloading firmware, please keep the network connected...</source>
            <translation>Téléchargement du micrologiciel, veuillez rester connecté au réseau...</translation>
        </message>
        <message>
            <source>Waiting for printers to restart... %1/%2</source>
            <translation>Attente du redémarrage des imprimantes... %1/%2</translation>
        </message>
        <message>
            <source>The printer being upgraded cannot be canceled. Printers waiting for upgrade will be canceled, and the cancellation may take a long time. Are you sure you want to cancel?</source>
            <translation>L'imprimante en cours de mise à jour ne peut pas être annulée. Les imprimantes en attente de mise à jour seront annulées, et l'annulation peut prendre du temps. Voulez-vous vraiment annuler ?</translation>
        </message>
        <message>
            <source>Canceling......</source>
            <translation>Annulation......</translation>
        </message>
    </context>
    <context>
        <name>loadingDialogView</name>
        <message>
            <source>Busy</source>
            <translation>Occupé</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
    </context>
    <context>
        <name>mainView</name>
        <message>
            <source>Tivora Printer Firmware Upgrade Tool</source>
            <translation>Outil de mise à jour du micrologiciel des imprimantes Tivora</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Aide</translation>
        </message>
        <message>
            <source>No content,</source>
            <translation>Aucun contenu,</translation>
        </message>
        <message>
            <source>Click "Search for Printers"</source>
            <translation>Cliquez sur « Rechercher des imprimantes »</translation>
        </message>
        <message>
            <source>Are you sure you want to delete the selected devices?</source>
            <translation>Voulez-vous vraiment supprimer les appareils sélectionnés ?</translation>
        </message>
        <message>
            <source>Search for printers</source>
            <translation>Rechercher des imprimantes</translation>
        </message>
        <message>
            <source>Firmware detection</source>
            <translation>Détection du micrologiciel</translation>
        </message>
        <message>
            <source>About</source>
            <translation>À propos</translation>
        </message>
        <message>
            <source>Upgrade status</source>
            <translation>État de la mise à niveau</translation>
        </message>
        <message>
            <source>Del</source>
            <translation>Suppr.</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exporter</translation>
        </message>
        <message>
            <source>Upgrade</source>
            <translation>Mettre à jour</translation>
        </message>
        <message>
            <source>Per page</source>
            <translation>Par page</translation>
        </message>
        <message>
            <source>Strip</source>
            <translation>lignes</translation>
        </message>
        <message>
            <source>First page</source>
            <translation>Première page</translation>
        </message>
        <message>
            <source>Previous page</source>
            <translation>Page précédente</translation>
        </message>
        <message>
            <source>Next page</source>
            <translation>Page suivante</translation>
        </message>
        <message>
            <source>Last page</source>
            <translation>Dernière page</translation>
        </message>
        <message>
            <source>Page number</source>
            <translation>Numéro de page</translation>
        </message>
        <message>
            <source>Printers</source>
            <translation>Imprimantes</translation>
        </message>
        <message>
            <source>Select %1</source>
            <translation>Sélectionner %1</translation>
        </message>
        <message>
            <source>Total %1 item of data</source>
            <translation>%1 éléments au total</translation>
        </message>
        <message>
            <source>No program to open the help document was found. The document is here: %1</source>
            <translation>Aucun programme pour ouvrir le document d'aide n'a été trouvé. Le document se trouve ici : %1</translation>
        </message>
        <message>
            <source>Firmware version No.</source>
            <translation>N° de version du micrologiciel</translation>
        </message>
        <message>
            <source>Version release time:</source>
            <translation>Date de publication :</translation>
        </message>
        <message>
            <source>Changelog</source>
            <translation>Journal des modifications</translation>
        </message>
        <message>
            <source>ID</source>
            <translation>N°</translation>
        </message>
        <message>
            <source>Device model</source>
            <translation>Modèle de l'appareil</translation>
        </message>
        <message>
            <source>Connect Type</source>
            <translation>Type de connexion</translation>
        </message>
        <message>
            <source>Serial No.</source>
            <translation>N° de série</translation>
        </message>
        <message>
            <source>Current Version</source>
            <translation>Version actuelle</translation>
        </message>
        <message>
            <source>New version</source>
            <translation>Nouvelle version</translation>
        </message>
        <message>
            <source>This system does not support SSL, the upgrade service cannot be reached.</source>
            <translation>Ce système ne prend pas en charge SSL, le service de mise à jour est injoignable.</translation>
        </message>
        <message>
            <source>Detecting firmware... Please wait patiently</source>
            <translation>Détection du micrologiciel... Veuillez patienter</translation>
        </message>
    </context>
</TS>
