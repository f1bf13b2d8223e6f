<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
    <context>
        <name>CustomMsgBoxDlg</name>
        <message>
            <source>Tips</source>
            <translation>Suggerimento</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
    </context>
    <context>
        <name>DialogFrame</name>
        <message>
            <source>Close</source>
            <translation>Chiudi</translation>
        </message>
    </context>
    <context>
        <name>PrinterRegistry</name>
        <message>
            <source>Loading now...</source>
            <translation>Caricamento...</translation>
        </message>
    </context>
    <context>
        <name>UpgradeState</name>
        <message>
            <source>Upgradable</source>
            <translation>Aggiornabile</translation>
        </message>
        <message>
            <source>Upgrade failed</source>
            <translation>Aggiornamento non riuscito</translation>
        </message>
        <message>
            <source>Latest version</source>
            <translation>Ultima versione</translation>
        </message>
        <message>
            <source>Failed to upgrade</source>
            <translation>Impossibile aggiornare</translation>
        </message>
        <message>
            <source>Not detected</source>
            <translation>Non rilevato</translation>
        </message>
        <message>
            <source>Unknown status</source>
            <translation>Stato sconosciuto</translation>
        </message>
    </context>
    <context>
        <name>UserLicenseDialog</name>
        <message>
            <source>I agree</source>
            <translation>Accetto</translation>
        </message>
        <message>
            <source>User License Agreement</source>
            <translation>Contratto di licenza d'uso</translation>
        </message>
        <message>
            <source>and</source>
            <translation>e</translation>
        </message>
        <message>
            <source>Privacy Policy</source>
            <translation>Informativa sulla privacy</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Avanti</translation>
        </message>
    </context>
    <context>
        <name>mainView</name>
        <message>
            <source>Tivora Printer Firmware Upgrade Tool</source>
            <translation>Tivora – strumento di aggiornamento firmware delle stampanti</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Guida</translation>
        </message>
        <message>
            <source>No content,</source>
            <translation>Nessun contenuto,</translation>
        </message>
        <message>
            <source>Click "Search for Printers"</source>
            <translation>fai clic su "Cerca stampanti"</translation>
        </message>
        <message>
            <source>Are you sure you want to delete the selected devices?</source>
            <translation>Eliminare i dispositivi selezionati?</translation>
        </message>
    </context>
</TS>
