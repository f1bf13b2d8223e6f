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
        <name>PrinterStatus</name>
        <message>
            <source>No USB connection</source>
            <translation>Nessuna connessione USB</translation>
        </message>
        <message>
            <source>No network</source>
            <translation>Nessuna rete</translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>Pronta</translation>
        </message>
        <message>
            <source>Sleep</source>
            <translation>Sospensione</translation>
        </message>
        <message>
            <source>Initializing</source>
            <translation>Inizializzazione</translation>
        </message>
        <message>
            <source>Warming Up</source>
            <translation>Riscaldamento</translation>
        </message>
        <message>
            <source>Printing</source>
            <translation>Stampa in corso</translation>
        </message>
        <message>
            <source>Crit (int) err</source>
            <translation>Errore critico (interno)</translation>
        </message>
        <message>
            <source>Front cover open</source>
            <translation>Coperchio anteriore aperto</translation>
        </message>
        <message>
            <source>Rear cover open</source>
            <translation>Coperchio posteriore aperto</translation>
        </message>
        <message>
            <source>Cartridge not installed</source>
            <translation>Cartuccia non installata</translation>
        </message>
        <message>
            <source>Cartridge mismatched</source>
            <translation>Cartuccia non compatibile</translation>
        </message>
        <message>
            <source>Out of toner</source>
            <translation>Toner esaurito</translation>
        </message>
        <message>
            <source>Automatic feeder tray is out of paper</source>
            <translation>Il vassoio di alimentazione automatica è senza carta</translation>
        </message>
        <message>
            <source>Manual feeder tray is out of paper</source>
            <translation>Il vassoio di alimentazione manuale è senza carta</translation>
        </message>
        <message>
            <source>Feed Failed</source>
            <translation>Alimentazione non riuscita</translation>
        </message>
        <message>
            <source>Feed Jam</source>
            <translation>Inceppamento in alimentazione</translation>
        </message>
        <message>
            <source>Middle Jam</source>
            <translation>Inceppamento centrale</translation>
        </message>
        <message>
            <source>Exit Jam</source>
            <translation>Inceppamento in uscita</translation>
        </message>
        <message>
            <source>Duplex unit jam</source>
            <translation>Inceppamento nell'unità fronte-retro</translation>
        </message>
        <message>
            <source>Printing paper size mismatch error</source>
            <translation>Errore: formato carta non corrispondente</translation>
        </message>
        <message>
            <source>Paper Unmatched</source>
            <translation>Carta non corrispondente</translation>
        </message>
        <message>
            <source>No drum</source>
            <translation>Tamburo assente</translation>
        </message>
        <message>
            <source>Out of drum</source>
            <translation>Tamburo esaurito</translation>
        </message>
        <message>
            <source>Cancelling</source>
            <translation>Annullamento</translation>
        </message>
        <message>
            <source>Duplex printing paper size mismatch error</source>
            <translation>Errore: formato carta non corrispondente in fronte-retro</translation>
        </message>
        <message>
            <source>Drum Units Mismat.</source>
            <translation>Tamburo non compatibile</translation>
        </message>
        <message>
            <source>Low toner in cartridge</source>
            <translation>Toner in esaurimento</translation>
        </message>
        <message>
            <source>life of the drum unit will come to an end</source>
            <translation>il tamburo sta per esaurirsi</translation>
        </message>
        <message>
            <source>Toner remainder of toner cartridge is low and life of the drum unit will come to an end</source>
            <translation>Il toner residuo è scarso e il tamburo sta per esaurirsi</translation>
        </message>
        <message>
            <source>Unknown error</source>
            <translation>Errore sconosciuto</translation>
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
