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
