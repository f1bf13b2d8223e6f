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
        <name>PrinterStatus</name>
        <message>
            <source>No USB connection</source>
            <translation>Sem conexão USB</translation>
        </message>
        <message>
            <source>No network</source>
            <translation>Sem rede</translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>Pronta</translation>
        </message>
        <message>
            <source>Sleep</source>
            <translation>Suspensão</translation>
        </message>
        <message>
            <source>Initializing</source>
            <translation>Inicializando</translation>
        </message>
        <message>
            <source>Warming Up</source>
            <translation>Aquecendo</translation>
        </message>
        <message>
            <source>Printing</source>
            <translation>Imprimindo</translation>
        </message>
        <message>
            <source>Crit (int) err</source>
            <translation>Erro crítico (interno)</translation>
        </message>
        <message>
            <source>Front cover open</source>
            <translation>Tampa frontal aberta</translation>
        </message>
        <message>
            <source>Rear cover open</source>
            <translation>Tampa traseira aberta</translation>
        </message>
        <message>
            <source>Cartridge not installed</source>
            <translation>Cartucho não instalado</translation>
        </message>
        <message>
            <source>Cartridge mismatched</source>
            <translation>Cartucho incompatível</translation>
        </message>
        <message>
            <source>Out of toner</source>
            <translation>Sem toner</translation>
        </message>
        <message>
            <source>Automatic feeder tray is out of paper</source>
            <translation>A bandeja de alimentação automática está sem papel</translation>
        </message>
        <message>
            <source>Manual feeder tray is out of paper</source>
            <translation>A bandeja de alimentação manual está sem papel</translation>
        </message>
        <message>
            <source>Feed Failed</source>
            <translation>Falha na alimentação</translation>
        </message>
        <message>
            <source>Feed Jam</source>
            <translation>Atolamento na alimentação</translation>
        </message>
        <message>
            <source>Middle Jam</source>
            <translation>Atolamento no meio</translation>
        </message>
        <message>
            <source>Exit Jam</source>
            <translation>Atolamento na saída</translation>
        </message>
        <message>
            <source>Duplex unit jam</source>
            <translation>Atolamento na unidade duplex</translation>
        </message>
        <message>
            <source>Printing paper size mismatch error</source>
            <translation>Erro: tamanho do papel incompatível</translation>
        </message>
        <message>
            <source>Paper Unmatched</source>
            <translation>Papel incompatível</translation>
        </message>
        <message>
            <source>No drum</source>
            <translation>Sem cilindro</translation>
        </message>
        <message>
            <source>Out of drum</source>
            <translation>Cilindro esgotado</translation>
        </message>
        <message>
            <source>Cancelling</source>
            <translation>Cancelando</translation>
        </message>
        <message>
            <source>Duplex printing paper size mismatch error</source>
            <translation>Erro: tamanho do papel incompatível na impressão duplex</translation>
        </message>
        <message>
            <source>Drum Units Mismat.</source>
            <translation>Cilindro incompatível</translation>
        </message>
        <message>
            <source>Low toner in cartridge</source>
            <translation>Pouco toner no cartucho</translation>
        </message>
        <message>
            <source>life of the drum unit will come to an end</source>
            <translation>a vida útil do cilindro está chegando ao fim</translation>
        </message>
        <message>
            <source>Toner remainder of toner cartridge is low and life of the drum unit will come to an end</source>
            <translation>O toner restante está baixo e a vida útil do cilindro está chegando ao fim</translation>
        </message>
        <message>
            <source>Unknown error</source>
            <translation>Erro desconhecido</translation>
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
