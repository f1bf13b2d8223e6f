<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
    <context>
        <name>CustomMsgBoxDlg</name>
        <message>
            <source>Tips</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>DialogFrame</name>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
    </context>
    <context>
        <name>PrinterRegistry</name>
        <message>
            <source>Loading now...</source>
            <translation>Cargando...</translation>
        </message>
    </context>
    <context>
        <name>UpgradeState</name>
        <message>
            <source>Upgradable</source>
            <translation>Actualizable</translation>
        </message>
        <message>
            <source>Upgrade failed</source>
            <translation>Error de actualización</translation>
        </message>
        <message>
            <source>Latest version</source>
            <translation>Última versión</translation>
        </message>
        <message>
            <source>Failed to upgrade</source>
            <translation>No se puede actualizar</translation>
        </message>
        <message>
            <source>Not detected</source>
            <translation>No detectado</translation>
        </message>
        <message>
            <source>Unknown status</source>
            <translation>Estado desconocido</translation>
        </message>
    </context>
    <context>
        <name>UserLicenseDialog</name>
        <message>
            <source>I agree</source>
            <translation>Acepto</translation>
        </message>
        <message>
            <source>User License Agreement</source>
            <translation>Acuerdo de licencia de usuario</translation>
        </message>
        <message>
            <source>and</source>
            <translation>y</translation>
        </message>
        <message>
            <source>Privacy Policy</source>
            <translation>Política de privacidad</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Siguiente</translation>
        </message>
    </context>
    <context>
        <name>mainView</name>
        <message>
            <source>Tivora Printer Firmware Upgrade Tool</source>
            <translation>Tivora – herramienta de actualización de firmware de impresoras</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Ayuda</translation>
        </message>
        <message>
            <source>No content,</source>
            <translation>Sin contenido,</translation>
        </message>
        <message>
            <source>Click "Search for Printers"</source>
            <translation>haga clic en "Buscar impresoras"</translation>
        </message>
        <message>
            <source>Are you sure you want to delete the selected devices?</source>
            <translation>¿Seguro que desea eliminar los dispositivos seleccionados?</translation>
        </message>
    </context>
</TS>
