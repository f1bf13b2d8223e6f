<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <name>mainView</name>
        <message>
            <source>Tivora Printer Firmware Upgrade Tool</source>
            <translation>Tivora – outil de mise à jour du micrologiciel des imprimantes</translation>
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
            <translation>cliquez sur « Rechercher des imprimantes »</translation>
        </message>
        <message>
            <source>Are you sure you want to delete the selected devices?</source>
            <translation>Voulez-vous vraiment supprimer les appareils sélectionnés ?</translation>
        </message>
    </context>
</TS>
