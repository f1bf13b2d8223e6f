<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name>CustomMsgBoxDlg</name>
        <message>
            <source>Tips</source>
            <translation>Подсказка</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
    </context>
    <context>
        <name>DialogFrame</name>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
    </context>
    <context>
        <name>PrinterRegistry</name>
        <message>
            <source>Loading now...</source>
            <translation>Загрузка...</translation>
        </message>
    </context>
    <context>
        <name>PrinterStatus</name>
        <message>
            <source>No USB connection</source>
            <translation>Нет USB-подключения</translation>
        </message>
        <message>
            <source>No network</source>
            <translation>Нет сети</translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>Готов</translation>
        </message>
        <message>
            <source>Sleep</source>
            <translation>Спящий режим</translation>
        </message>
        <message>
            <source>Initializing</source>
            <translation>Инициализация</translation>
        </message>
        <message>
            <source>Warming Up</source>
            <translation>Прогрев</translation>
        </message>
        <message>
            <source>Printing</source>
            <translation>Печать</translation>
        </message>
        <message>
            <source>Crit (int) err</source>
            <translation>Критическая (внутренняя) ошибка</translation>
        </message>
        <message>
            <source>Front cover open</source>
            <translation>Открыта передняя крышка</translation>
        </message>
        <message>
            <source>Rear cover open</source>
            <translation>Открыта задняя крышка</translation>
        </message>
        <message>
            <source>Cartridge not installed</source>
            <translation>Картридж не установлен</translation>
        </message>
        <message>
            <source>Cartridge mismatched</source>
            <translation>Несовместимый картридж</translation>
        </message>
        <message>
            <source>Out of toner</source>
            <translation>Закончился тонер</translation>
        </message>
        <message>
            <source>Automatic feeder tray is out of paper</source>
            <translation>В лотке автоматической подачи нет бумаги</translation>
        </message>
        <message>
            <source>Manual feeder tray is out of paper</source>
            <translation>В лотке ручной подачи нет бумаги</translation>
        </message>
        <message>
            <source>Feed Failed</source>
            <translation>Ошибка подачи</translation>
        </message>
        <message>
            <source>Feed Jam</source>
            <translation>Замятие при подаче</translation>
        </message>
        <message>
            <source>Middle Jam</source>
            <translation>Замятие в середине</translation>
        </message>
        <message>
            <source>Exit Jam</source>
            <translation>Замятие на выходе</translation>
        </message>
        <message>
            <source>Duplex unit jam</source>
            <translation>Замятие в модуле двусторонней печати</translation>
        </message>
        <message>
            <source>Printing paper size mismatch error</source>
            <translation>Ошибка: несоответствие формата бумаги</translation>
        </message>
        <message>
            <source>Paper Unmatched</source>
            <translation>Бумага не соответствует</translation>
        </message>
        <message>
            <source>No drum</source>
            <translation>Нет фотобарабана</translation>
        </message>
        <message>
            <source>Out of drum</source>
            <translation>Ресурс фотобарабана исчерпан</translation>
        </message>
        <message>
            <source>Cancelling</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Duplex printing paper size mismatch error</source>
            <translation>Ошибка: несоответствие формата бумаги при двусторонней печати</translation>
        </message>
        <message>
            <source>Drum Units Mismat.</source>
            <translation>Несовместимый фотобарабан</translation>
        </message>
        <message>
            <source>Low toner in cartridge</source>
            <translation>Мало тонера в картридже</translation>
        </message>
        <message>
            <source>life of the drum unit will come to an end</source>
            <translation>ресурс фотобарабана скоро закончится</translation>
        </message>
        <message>
            <source>Toner remainder of toner cartridge is low and life of the drum unit will come to an end</source>
            <translation>Тонер заканчивается, и ресурс фотобарабана скоро закончится</translation>
        </message>
        <message>
            <source>Unknown error</source>
            <translation>Неизвестная ошибка</translation>
        </message>
    </context>
    <context>
        <name>UpgradeState</name>
        <message>
            <source>Upgradable</source>
            <translation>Доступно обновление</translation>
        </message>
        <message>
            <source>Upgrade failed</source>
            <translation>Ошибка обновления</translation>
        </message>
        <message>
            <source>Latest version</source>
            <translation>Последняя версия</translation>
        </message>
        <message>
            <source>Failed to upgrade</source>
            <translation>Обновление невозможно</translation>
        </message>
        <message>
            <source>Not detected</source>
            <translation>Не проверено</translation>
        </message>
        <message>
            <source>Unknown status</source>
            <translation>Неизвестное состояние</translation>
        </message>
    </context>
    <context>
        <name>UserLicenseDialog</name>
        <message>
            <source>I agree</source>
            <translation>Я согласен</translation>
        </message>
        <message>
            <source>User License Agreement</source>
            <translation>Лицензионное соглашение</translation>
        </message>
        <message>
            <source>and</source>
            <translation>и</translation>
        </message>
        <message>
            <source>Privacy Policy</source>
            <translation>Политика конфиденциальности</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Далее</translation>
        </message>
    </context>
    <context>
        <name>mainView</name>
        <message>
            <source>Tivora Printer Firmware Upgrade Tool</source>
            <translation>Tivora – средство обновления прошивки принтеров</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Справка</translation>
        </message>
        <message>
            <source>No content,</source>
            <translation>Нет данных,</translation>
        </message>
        <message>
            <source>Click "Search for Printers"</source>
            <translation>нажмите «Поиск принтеров»</translation>
        </message>
        <message>
            <source>Are you sure you want to delete the selected devices?</source>
            <translation>Удалить выбранные устройства?</translation>
        </message>
    </context>
</TS>
