<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
    <context>
        <name>CustomMsgBoxDlg</name>
        <message>
            <source>Tips</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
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
            <translation>Fechar</translation>
        </message>
    </context>
    <context>
        <name>PrinterRegistry</name>
        <message>
            <source>Loading now...</source>
            <translation>Carregando...</translation>
        </message>
    </context>
    <context>
        <name>UpgradeState</name>
        <message>
            <source>Upgradable</source>
            <translation>Atualizável</translation>
        </message>
        <message>
            <source>Upgrade failed</source>
            <translation>Falha na atualização</translation>
        </message>
        <message>
            <source>Latest version</source>
            <translation>Versão mais recente</translation>
        </message>
        <message>
            <source>Failed to upgrade</source>
            <translation>Não é possível atualizar</translation>
        </message>
        <message>
            <source>Not detected</source>
            <translation>Não detectado</translation>
        </message>
        <message>
            <source>Unknown status</source>
            <translation>Estado desconhecido</translation>
        </message>
    </context>
    <context>
        <name>UserLicenseDialog</name>
        <message>
            <source>I agree</source>
            <translation>Eu concordo</translation>
        </message>
        <message>
            <source>User License Agreement</source>
            <translation>Contrato de licença do usuário</translation>
        </message>
        <message>
            <source>and</source>
            <translation>e</translation>
        </message>
        <message>
            <source>Privacy Policy</source>
            <translation>Política de privacidade</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Próximo</translation>
        </message>
    </context>
    <context>
        <name>mainView</name>
        <message>
            <source>Tivora Printer Firmware Upgrade Tool</source>
            <translation>Tivora – ferramenta de atualização de firmware de impressoras</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Ajuda</translation>
        </message>
        <message>
            <source>No content,</source>
            <translation>Sem conteúdo,</translation>
        </message>
        <message>
            <source>Click "Search for Printers"</source>
            <translation>clique em "Procurar impressoras"</translation>
        </message>
        <message>
            <source>Are you sure you want to delete the selected devices?</source>
            <translation>Tem certeza de que deseja excluir os dispositivos selecionados?</translation>
        </message>
    </context>
</TS>
