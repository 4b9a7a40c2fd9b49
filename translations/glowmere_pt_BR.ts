<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Glowmere</name>
    <message>
        <location filename="../src/bus/BusAdaptor.cpp" line="39"/>
        <source>The property %1 can only be read.</source>
        <translation>A propriedade %1 só pode ser lida.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayCommands.cpp" line="46"/>
        <source>%1 has no input source to switch.</source>
        <translation>%1 não tem entrada para trocar.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayCommands.cpp" line="52"/>
        <source>%1 has no input 0x%2.</source>
        <translation>%1 não tem a entrada 0x%2.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayCommands.cpp" line="132"/>
        <source>A change in percent is a finite number.</source>
        <translation>Uma mudança em por cento é um número finito.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayCommands.cpp" line="177"/>
        <source>No display has the feature 0x%1.</source>
        <translation>Nenhuma tela tem o recurso 0x%1.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayCommands.cpp" line="248"/>
        <source>%1 does not know its input for this computer yet.</source>
        <translation>%1 ainda não sabe qual é a sua entrada para este computador.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayCommands.cpp" line="252"/>
        <source>%1 is already returning to this computer.</source>
        <translation>%1 já está voltando para este computador.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayCommands.cpp" line="262"/>
        <source>The return of %1 to this computer was replaced by another input choice.</source>
        <translation>A volta de %1 para este computador foi substituída por outra escolha de entrada.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayCommands.cpp" line="270"/>
        <source>%1 did not return to this computer&apos;s input.</source>
        <translation>%1 não voltou para a entrada deste computador.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayCommands.cpp" line="279"/>
        <source>%1 has no DDC/CI connection to read.</source>
        <translation>%1 não tem conexão DDC/CI para ler.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayFeatures.cpp" line="54"/>
        <source>%1 has no feature 0x%2.</source>
        <translation>%1 não tem o recurso 0x%2.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayFeatures.cpp" line="89"/>
        <source>%1 of %2 can only be read.</source>
        <translation>%1 de %2 só pode ser lido.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayFeatures.cpp" line="101"/>
        <source>%1 is not one of the values of %2 on %3.</source>
        <translation>%1 não é um dos valores de %2 em %3.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayFeatures.cpp" line="106"/>
        <source>%1 is over the maximum %2 of %3 on %4.</source>
        <translation>%1 passa do máximo %2 de %3 em %4.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayFeatures.cpp" line="128"/>
        <location filename="../src/bus/DisplayFeatures.cpp" line="155"/>
        <source>%1 of %2 is not a level; set one of its values instead.</source>
        <translation>%1 de %2 não é um nível; defina um de seus valores em vez disso.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayFeatures.cpp" line="133"/>
        <source>The current %1 of %2 is not known yet.</source>
        <translation>O valor atual de %1 de %2 ainda não é conhecido.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayFeatures.cpp" line="144"/>
        <source>%1 is not a percentage from 0 to 100.</source>
        <translation>%1 não é uma porcentagem de 0 a 100.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayObject.cpp" line="29"/>
        <location filename="../src/model/ExternalDisplayInputs.cpp" line="72"/>
        <source>Input 0x</source>
        <translation>Entrada 0x</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayObject.cpp" line="147"/>
        <source>The control mode is one of &quot;automatic&quot;, &quot;ddc&quot; and &quot;software&quot;.</source>
        <translation>O modo de controle é um de &quot;automatic&quot;, &quot;ddc&quot; e &quot;software&quot;.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayObject.cpp" line="160"/>
        <source>%1 is no longer connected.</source>
        <translation>%1 não está mais conectado.</translation>
    </message>
    <message>
        <location filename="../src/bus/LinkedMethods.cpp" line="23"/>
        <source>%1 is outside the linked brightness&apos;s range of 0 to 1.</source>
        <translation>%1 está fora da faixa do brilho vinculado, de 0 a 1.</translation>
    </message>
    <message>
        <location filename="../src/bus/LinkedMethods.cpp" line="32"/>
        <source>%1 is still reading its settings; try again in a moment.</source>
        <translation>%1 ainda está lendo suas configurações; tente de novo em instantes.</translation>
    </message>
    <message>
        <location filename="../src/bus/LinkedMethods.cpp" line="60"/>
        <location filename="../src/bus/RootObject.cpp" line="244"/>
        <source>%1 is not a change from -100 to 100 percent.</source>
        <translation>%1 não é uma mudança de -100 a 100 por cento.</translation>
    </message>
    <message>
        <location filename="../src/bus/PauseMethods.cpp" line="28"/>
        <source>A pause lasts an &quot;hour&quot;, until &quot;tomorrow&quot; or until &quot;resumed&quot;, not &quot;%1&quot;.</source>
        <translation>Uma pausa dura &quot;hour&quot;, até &quot;tomorrow&quot; ou até &quot;resumed&quot;, não &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../src/bus/PropertiesAdaptor.cpp" line="32"/>
        <source>It is gone.</source>
        <translation>Não existe mais.</translation>
    </message>
    <message>
        <location filename="../src/bus/PropertiesAdaptor.cpp" line="50"/>
        <source>%1 is of type %2, not %3.</source>
        <translation>%1 é do tipo %2, não %3.</translation>
    </message>
    <message>
        <location filename="../src/bus/PropertiesAdaptor.cpp" line="68"/>
        <location filename="../src/bus/PropertiesAdaptor.cpp" line="99"/>
        <location filename="../src/bus/PropertiesAdaptor.cpp" line="125"/>
        <source>No interface %1 here.</source>
        <translation>Não há interface %1 aqui.</translation>
    </message>
    <message>
        <location filename="../src/bus/PropertiesAdaptor.cpp" line="75"/>
        <location filename="../src/bus/PropertiesAdaptor.cpp" line="107"/>
        <source>No property %1 in %2.</source>
        <translation>Não há propriedade %1 em %2.</translation>
    </message>
    <message>
        <location filename="../src/bus/RootObject.cpp" line="149"/>
        <source>No display shows a brightness to link.</source>
        <translation>Nenhuma tela mostra um brilho para vincular.</translation>
    </message>
    <message>
        <location filename="../src/bus/RootObject.cpp" line="155"/>
        <source>This computer has no built-in display to control.</source>
        <translation>Este computador não tem tela integrada para controlar.</translation>
    </message>
    <message>
        <location filename="../src/bus/RootObject.cpp" line="174"/>
        <source>The built-in brightness is a number from 0 to 1.</source>
        <translation>O brilho integrado é um número de 0 a 1.</translation>
    </message>
    <message>
        <location filename="../src/bus/RootObject.cpp" line="179"/>
        <source>%1 is outside the built-in brightness&apos;s range of 0 to 1.</source>
        <translation>%1 está fora da faixa do brilho integrado, de 0 a 1.</translation>
    </message>
    <message>
        <location filename="../src/bus/RootObject.cpp" line="184"/>
        <source>The built-in display&apos;s brightness can&apos;t be set.</source>
        <translation>Não é possível definir o brilho da tela integrada.</translation>
    </message>
    <message>
        <location filename="../src/bus/RootObject.cpp" line="197"/>
        <source>The linked brightness is a number from 0 to 1.</source>
        <translation>O brilho vinculado é um número de 0 a 1.</translation>
    </message>
    <message>
        <location filename="../src/bus/RootObject.cpp" line="209"/>
        <source>Glowmere is still starting.</source>
        <translation>O Glowmere ainda está iniciando.</translation>
    </message>
    <message>
        <location filename="../src/bus/RootObject.cpp" line="237"/>
        <source>&quot;%1&quot; is neither a feature&apos;s name nor a VCP code.</source>
        <translation>&quot;%1&quot; não é nem o nome de um recurso nem um código VCP.</translation>
    </message>
    <message>
        <location filename="../src/bus/SceneMethods.cpp" line="42"/>
        <source>There is no scene &quot;%1&quot;.</source>
        <translation>Não há cena &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../src/bus/SceneMethods.cpp" line="64"/>
        <source>That name cannot be a scene&apos;s.</source>
        <translation>Esse nome não pode ser o de uma cena.</translation>
    </message>
    <message>
        <location filename="../src/bus/SceneMethods.cpp" line="71"/>
        <source>No display is connected to save a scene of.</source>
        <translation>Nenhuma tela está conectada para salvar uma cena.</translation>
    </message>
    <message>
        <location filename="../src/bus/SceneMethods.cpp" line="76"/>
        <location filename="../src/ui/settings/SaveSceneDialog.cpp" line="79"/>
        <source>There are as many scenes as can be kept; delete one to save another.</source>
        <translation>Já há tantas cenas quanto é possível manter; exclua uma para salvar outra.</translation>
    </message>
    <message>
        <location filename="../src/bus/StepMethods.cpp" line="65"/>
        <source>&quot;%1&quot; is neither &quot;up&quot; nor &quot;down&quot;.</source>
        <translation>&quot;%1&quot; não é nem &quot;up&quot; nem &quot;down&quot;.</translation>
    </message>
    <message>
        <location filename="../src/bus/StepMethods.cpp" line="68"/>
        <source>&quot;%1&quot; is neither &quot;pointer&quot; nor &quot;all&quot;.</source>
        <translation>&quot;%1&quot; não é nem &quot;pointer&quot; nem &quot;all&quot;.</translation>
    </message>
    <message>
        <location filename="../src/ctl/Ctl.cpp" line="71"/>
        <source>unknown option &quot;%1&quot;</source>
        <translation>opção desconhecida &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../src/ctl/Ctl.cpp" line="95"/>
        <source>unknown command &quot;%1&quot;</source>
        <translation>comando desconhecido &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../src/ctl/Ctl.cpp" line="96"/>
        <source>wrong number of arguments for %1</source>
        <translation>número errado de argumentos para %1</translation>
    </message>
    <message>
        <location filename="../src/ctl/Ctl.cpp" line="106"/>
        <source>there is no session bus to reach Glowmere on</source>
        <translation>não há barramento de sessão para alcançar o Glowmere</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlBus.cpp" line="21"/>
        <source>Glowmere is not running, and D-Bus could not start it.</source>
        <translation>O Glowmere não está em execução, e o D-Bus não conseguiu iniciá-lo.</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlBus.cpp" line="25"/>
        <source>That display is no longer connected.</source>
        <translation>Essa tela não está mais conectada.</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlBus.cpp" line="30"/>
        <source>Glowmere did not answer in time.</source>
        <translation>O Glowmere não respondeu a tempo.</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlBus.cpp" line="77"/>
        <source>Glowmere gave an empty answer.</source>
        <translation>O Glowmere deu uma resposta vazia.</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="175"/>
        <source>skipped %1 %2: %3</source>
        <translation>ignorado %1 %2: %3</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="182"/>
        <source>no display took it</source>
        <translation>nenhuma tela aceitou</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="198"/>
        <source>%1 has no feature %2.</source>
        <translation>%1 não tem o recurso %2.</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="231"/>
        <location filename="../src/ctl/CtlCommands.cpp" line="326"/>
        <source>unknown feature &quot;%1&quot;</source>
        <translation>recurso desconhecido &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="277"/>
        <source>output off</source>
        <translation>saída desligada</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="300"/>
        <source>&quot;%1&quot; is not a linked brightness: use 40%, +10% or 0.4</source>
        <translation>&quot;%1&quot; não é um brilho vinculado: use 40%, +10% ou 0.4</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="319"/>
        <source>set takes DISPLAY FEATURE VALUE, or linked VALUE</source>
        <translation>set recebe DISPLAY FEATURE VALUE, ou linked VALUE</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="333"/>
        <source>&quot;%1&quot; is not a value: use 40, +10, -10, 40% or 0x11</source>
        <translation>&quot;%1&quot; não é um valor: use 40, +10, -10, 40% ou 0x11</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="380"/>
        <source>%1 has no input &quot;%2&quot;.</source>
        <translation>%1 não tem a entrada &quot;%2&quot;.</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="406"/>
        <source>output is &quot;on&quot; or &quot;off&quot;, not &quot;%1&quot;</source>
        <translation>output é &quot;on&quot; ou &quot;off&quot;, não &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="432"/>
        <source>%1 is back on this computer&apos;s input</source>
        <translation>%1 voltou para a entrada deste computador</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="460"/>
        <source>&quot;%1&quot; is not a brightness: use 70%, +10% or 0.7</source>
        <translation>&quot;%1&quot; não é um brilho: use 70%, +10% ou 0.7</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="483"/>
        <source>scene takes list, apply NAME or save NAME</source>
        <translation>scene recebe list, apply NAME ou save NAME</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="522"/>
        <source>not connected, skipped: %1</source>
        <translation>não conectadas, ignoradas: %1</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="549"/>
        <source>pause takes 1h, tomorrow, on or off, not &quot;%1&quot;</source>
        <translation>pause recebe 1h, tomorrow, on ou off, não &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="581"/>
        <source>sun takes --date YYYY-MM-DD and --at LAT,LON</source>
        <translation>sun recebe --date YYYY-MM-DD e --at LAT,LON</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="605"/>
        <source>step takes up or down</source>
        <translation>step recebe up ou down</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="617"/>
        <source>step does not take &quot;%1&quot;</source>
        <translation>step não aceita &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlSelection.cpp" line="29"/>
        <source>No display matches &quot;%1&quot;.</source>
        <translation>Nenhuma tela corresponde a &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlSelection.cpp" line="40"/>
        <source>&quot;%1&quot; could mean more than one display: %2. Name one by its index or key, or use &quot;all&quot;.</source>
        <translation>&quot;%1&quot; pode indicar mais de uma tela: %2. Indique uma pelo índice ou pela chave, ou use &quot;all&quot;.</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlSelection.cpp" line="64"/>
        <source>DISPLAY is empty: give an index from &quot;list&quot;, a key, a name or &quot;all&quot;</source>
        <translation>DISPLAY está vazio: informe um índice de &quot;list&quot;, uma chave, um nome ou &quot;all&quot;</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlSelection.cpp" line="72"/>
        <source>There is no display to act on.</source>
        <translation>Não há tela sobre a qual agir.</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="23"/>
        <source>Native</source>
        <translation>Nativo</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="32"/>
        <source>User 1</source>
        <translation>Usuário 1</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="33"/>
        <source>User 2</source>
        <translation>Usuário 2</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="34"/>
        <source>User 3</source>
        <translation>Usuário 3</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="44"/>
        <source>No scaling</source>
        <translation>Sem escala</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="45"/>
        <source>Full screen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="46"/>
        <source>Max vertical</source>
        <translation>Máximo vertical</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="47"/>
        <source>Max horizontal</source>
        <translation>Máximo horizontal</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="48"/>
        <source>Max vertical, no distortion</source>
        <translation>Máximo vertical, sem distorção</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="49"/>
        <source>Max horizontal, no distortion</source>
        <translation>Máximo horizontal, sem distorção</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="51"/>
        <source>Non-linear</source>
        <translation>Não linear</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="57"/>
        <source>Muted</source>
        <translation>Mudo</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="57"/>
        <source>Sound on</source>
        <translation>Som ligado</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="61"/>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="65"/>
        <source>Disabled</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="65"/>
        <source>Enabled</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="70"/>
        <source>Chinese (Trad.)</source>
        <translation>Chinês (trad.)</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="71"/>
        <source>English</source>
        <translation>Inglês</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="72"/>
        <source>French</source>
        <translation>Francês</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="73"/>
        <source>German</source>
        <translation>Alemão</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="74"/>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="75"/>
        <source>Japanese</source>
        <translation>Japonês</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="76"/>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="77"/>
        <source>Portuguese (PT)</source>
        <translation>Português (PT)</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="78"/>
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="79"/>
        <source>Spanish</source>
        <translation>Espanhol</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="80"/>
        <source>Swedish</source>
        <translation>Sueco</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="81"/>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="82"/>
        <source>Chinese (Simpl.)</source>
        <translation>Chinês (simpl.)</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="83"/>
        <source>Portuguese (BR)</source>
        <translation>Português (BR)</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="84"/>
        <source>Arabic</source>
        <translation>Árabe</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="85"/>
        <source>Bulgarian</source>
        <translation>Búlgaro</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="86"/>
        <source>Croatian</source>
        <translation>Croata</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="87"/>
        <source>Czech</source>
        <translation>Tcheco</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="88"/>
        <source>Danish</source>
        <translation>Dinamarquês</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="89"/>
        <source>Dutch</source>
        <translation>Holandês</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="90"/>
        <source>Estonian</source>
        <translation>Estoniano</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="91"/>
        <source>Finnish</source>
        <translation>Finlandês</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="92"/>
        <source>Greek</source>
        <translation>Grego</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="93"/>
        <source>Hebrew</source>
        <translation>Hebraico</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="95"/>
        <source>Hungarian</source>
        <translation>Húngaro</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="96"/>
        <source>Latvian</source>
        <translation>Letão</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="97"/>
        <source>Lithuanian</source>
        <translation>Lituano</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="98"/>
        <source>Norwegian</source>
        <translation>Norueguês</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="99"/>
        <source>Polish</source>
        <translation>Polonês</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="100"/>
        <source>Romanian</source>
        <translation>Romeno</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="101"/>
        <source>Serbian</source>
        <translation>Sérvio</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="102"/>
        <source>Slovak</source>
        <translation>Eslovaco</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="103"/>
        <source>Slovenian</source>
        <translation>Esloveno</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="104"/>
        <source>Thai</source>
        <translation>Tailandês</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="105"/>
        <source>Ukrainian</source>
        <translation>Ucraniano</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="106"/>
        <source>Vietnamese</source>
        <translation>Vietnamita</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="112"/>
        <source>On</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="113"/>
        <location filename="../src/ui/logic/settings/KeyTexts.cpp" line="52"/>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="113"/>
        <source>Suspended</source>
        <translation>Suspenso</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="114"/>
        <source>Off (button)</source>
        <translation>Desligado (botão)</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="120"/>
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="121"/>
        <source>Productivity</source>
        <translation>Produtividade</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="122"/>
        <source>Mixed</source>
        <translation>Misto</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="123"/>
        <source>Movie</source>
        <translation>Filme</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="124"/>
        <source>User</source>
        <translation>Usuário</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="125"/>
        <source>Games</source>
        <translation>Jogos</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="126"/>
        <source>Sports</source>
        <translation>Esportes</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="127"/>
        <source>Professional</source>
        <translation>Profissional</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="128"/>
        <source>Standard (intermediate)</source>
        <translation>Padrão (intermediário)</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="129"/>
        <source>Standard (long)</source>
        <translation>Padrão (longo)</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="131"/>
        <source>Dynamic contrast</source>
        <translation>Contraste dinâmico</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="143"/>
        <source>Restore factory defaults</source>
        <translation>Restaurar padrões de fábrica</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="145"/>
        <source>Restore brightness and contrast</source>
        <translation>Restaurar brilho e contraste</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="147"/>
        <source>Restore geometry</source>
        <translation>Restaurar geometria</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="148"/>
        <source>Restore factory colors</source>
        <translation>Restaurar cores de fábrica</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="150"/>
        <source>Color temperature</source>
        <translation>Temperatura de cor</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="152"/>
        <location filename="../src/ui/logic/settings/SceneTexts.cpp" line="45"/>
        <location filename="../src/ui/logic/settings/SceneTexts.cpp" line="57"/>
        <location filename="../src/ui/osd/LevelPanel.cpp" line="34"/>
        <source>Brightness</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="153"/>
        <location filename="../src/ui/logic/settings/SceneTexts.cpp" line="47"/>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="154"/>
        <source>Color preset</source>
        <translation>Predefinição de cor</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="156"/>
        <source>Red gain</source>
        <translation>Ganho de vermelho</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="157"/>
        <source>Green gain</source>
        <translation>Ganho de verde</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="158"/>
        <source>Blue gain</source>
        <translation>Ganho de azul</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="160"/>
        <source>Auto color</source>
        <translation>Cor automática</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="161"/>
        <source>Horizontal position</source>
        <translation>Posição horizontal</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="163"/>
        <source>Vertical position</source>
        <translation>Posição vertical</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="165"/>
        <source>Clock phase</source>
        <translation>Fase do relógio</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="166"/>
        <source>Red saturation</source>
        <translation>Saturação do vermelho</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="167"/>
        <source>Yellow saturation</source>
        <translation>Saturação do amarelo</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="169"/>
        <source>Green saturation</source>
        <translation>Saturação do verde</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="171"/>
        <source>Cyan saturation</source>
        <translation>Saturação do ciano</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="173"/>
        <source>Blue saturation</source>
        <translation>Saturação do azul</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="175"/>
        <source>Magenta saturation</source>
        <translation>Saturação do magenta</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="177"/>
        <location filename="../src/ui/logic/settings/SceneTexts.cpp" line="51"/>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="179"/>
        <source>Red black level</source>
        <translation>Nível de preto do vermelho</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="181"/>
        <source>Green black level</source>
        <translation>Nível de preto do verde</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="183"/>
        <source>Blue black level</source>
        <translation>Nível de preto do azul</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="185"/>
        <source>Gamma</source>
        <translation>Gama</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="186"/>
        <source>Scaling</source>
        <translation>Escala</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="187"/>
        <source>Sharpness</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="188"/>
        <source>Saturation</source>
        <translation>Saturação</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="189"/>
        <location filename="../src/ui/logic/cards/CardText.cpp" line="59"/>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="190"/>
        <source>Treble</source>
        <translation>Agudos</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="191"/>
        <source>Hue</source>
        <translation>Matiz</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="192"/>
        <source>Bass</source>
        <translation>Graves</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="193"/>
        <source>Balance</source>
        <translation>Balanço</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="194"/>
        <source>Red hue</source>
        <translation>Matiz do vermelho</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="195"/>
        <source>Yellow hue</source>
        <translation>Matiz do amarelo</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="196"/>
        <source>Green hue</source>
        <translation>Matiz do verde</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="197"/>
        <source>Cyan hue</source>
        <translation>Matiz do ciano</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="198"/>
        <source>Blue hue</source>
        <translation>Matiz do azul</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="199"/>
        <source>Magenta hue</source>
        <translation>Matiz do magenta</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="200"/>
        <source>Orientation</source>
        <translation>Orientação</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="202"/>
        <source>Vertical frequency</source>
        <translation>Frequência vertical</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="204"/>
        <source>Usage hours</source>
        <translation>Horas de uso</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="206"/>
        <source>On-screen menu (OSD)</source>
        <translation>Menu na tela (OSD)</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="208"/>
        <source>OSD language</source>
        <translation>Idioma do OSD</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="210"/>
        <source>Power</source>
        <translation>Energia</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="211"/>
        <source>Picture mode</source>
        <translation>Modo de imagem</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="222"/>
        <source>Composite 1</source>
        <translation>Composto 1</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="223"/>
        <source>Composite 2</source>
        <translation>Composto 2</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="229"/>
        <source>Component 1</source>
        <translation>Componente 1</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="230"/>
        <source>Component 2</source>
        <translation>Componente 2</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="231"/>
        <source>Component 3</source>
        <translation>Componente 3</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="270"/>
        <source>Vendor 0x</source>
        <translation>Fabricante 0x</translation>
    </message>
    <message>
        <location filename="../src/ddc/VCPInfo.cpp" line="10"/>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <location filename="../src/ddc/VCPInfo.cpp" line="12"/>
        <source>Picture</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <location filename="../src/ddc/VCPInfo.cpp" line="14"/>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <location filename="../src/ddc/VCPInfo.cpp" line="16"/>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <location filename="../src/ddc/VCPInfo.cpp" line="18"/>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <location filename="../src/ddc/VCPInfo.cpp" line="20"/>
        <source>Info</source>
        <translation>Informações</translation>
    </message>
    <message>
        <location filename="../src/ddc/VCPInfo.cpp" line="22"/>
        <source>Vendor specific</source>
        <translation>Específico do fabricante</translation>
    </message>
    <message>
        <location filename="../src/manager/AmbientLight.cpp" line="88"/>
        <source>Not followed: the light sensor reports in %1, not in lux.</source>
        <translation>Não seguido: o sensor de luz mede em %1, não em lux.</translation>
    </message>
    <message>
        <location filename="../src/manager/DisplayManagerOutputs.cpp" line="22"/>
        <source>This computer&apos;s only active display can&apos;t be turned off.</source>
        <translation>A única tela ativa deste computador não pode ser desligada.</translation>
    </message>
    <message>
        <location filename="../src/manager/DisplayManagerOutputs.cpp" line="43"/>
        <source>The window server refused to turn the output off for %1.</source>
        <translation>O servidor de janelas recusou desligar a saída de %1.</translation>
    </message>
    <message>
        <location filename="../src/manager/DisplayManagerOutputs.cpp" line="77"/>
        <source>Couldn&apos;t turn %1 back on. If it was disconnected, plug the cable back in.</source>
        <translation>Não foi possível religar %1. Se foi desconectado, conecte o cabo novamente.</translation>
    </message>
    <message>
        <location filename="../src/manager/DisplayManagerReturn.cpp" line="87"/>
        <source>%1 did not return to this computer&apos;s input. Try again or use the monitor&apos;s buttons.</source>
        <translation>%1 não voltou para a entrada deste computador. Tente de novo ou use os botões do monitor.</translation>
    </message>
    <message>
        <location filename="../src/manager/Pause.cpp" line="61"/>
        <source>Paused until resumed</source>
        <translation>Pausado até retomar</translation>
    </message>
    <message>
        <location filename="../src/manager/Pause.cpp" line="64"/>
        <source>Paused until tomorrow</source>
        <translation>Pausado até amanhã</translation>
    </message>
    <message>
        <location filename="../src/manager/Pause.cpp" line="66"/>
        <source>Paused until %1</source>
        <translation>Pausado até %1</translation>
    </message>
    <message>
        <location filename="../src/manager/SceneBook.cpp" line="131"/>
        <location filename="../src/ui/cards/BuiltInCard.cpp" line="16"/>
        <location filename="../src/ui/cards/BuiltInCard.cpp" line="25"/>
        <location filename="../src/ui/logic/cards/CardText.cpp" line="88"/>
        <location filename="../src/ui/logic/tray/TrayBrightness.cpp" line="37"/>
        <source>Built-in Display</source>
        <translation>Tela integrada</translation>
    </message>
    <message>
        <location filename="../src/manager/SceneBook.cpp" line="240"/>
        <source>Some displays of the scene are not connected: %1.</source>
        <translation>Algumas telas da cena não estão conectadas: %1.</translation>
    </message>
    <message>
        <location filename="../src/manager/ScheduleRunner.cpp" line="131"/>
        <source>Skipped: type in a latitude and longitude.</source>
        <translation>Ignorado: digite uma latitude e uma longitude.</translation>
    </message>
    <message>
        <location filename="../src/manager/ScheduleRunner.cpp" line="135"/>
        <source>Skipped today: the sun does not rise at this place.</source>
        <translation>Ignorado hoje: o sol não nasce neste lugar.</translation>
    </message>
    <message>
        <location filename="../src/manager/ScheduleRunner.cpp" line="137"/>
        <source>Skipped today: the sun does not set at this place.</source>
        <translation>Ignorado hoje: o sol não se põe neste lugar.</translation>
    </message>
    <message>
        <location filename="../src/manager/ScheduleRunner.cpp" line="139"/>
        <source>Skipped today: the sun does not pass %1° at this place.</source>
        <translation>Ignorado hoje: o sol não passa de %1° neste lugar.</translation>
    </message>
    <message>
        <location filename="../src/manager/SunReport.cpp" line="46"/>
        <source>The sun does not rise at this place that day.</source>
        <translation>O sol não nasce neste lugar nesse dia.</translation>
    </message>
    <message>
        <location filename="../src/manager/SunReport.cpp" line="49"/>
        <source>The sun does not set at this place that day.</source>
        <translation>O sol não se põe neste lugar nesse dia.</translation>
    </message>
    <message>
        <location filename="../src/model/ControlMode.cpp" line="33"/>
        <location filename="../src/model/ControlMode.cpp" line="39"/>
        <location filename="../src/ui/logic/tray/TrayIconStyle.cpp" line="56"/>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <location filename="../src/model/ControlMode.cpp" line="37"/>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <location filename="../src/model/ControlMode.cpp" line="45"/>
        <source>DDC/CI when the monitor answers, software when it doesn&apos;t</source>
        <translation>DDC/CI quando o monitor responde, software quando não</translation>
    </message>
    <message>
        <location filename="../src/model/ControlMode.cpp" line="47"/>
        <source>Changes the monitor&apos;s backlight</source>
        <translation>Altera a luz de fundo do monitor</translation>
    </message>
    <message>
        <location filename="../src/model/ControlMode.cpp" line="49"/>
        <source>Dims the picture on this computer, works over any connection</source>
        <translation>Escurece a imagem neste computador, funciona com qualquer conexão</translation>
    </message>
    <message>
        <location filename="../src/model/ExternalDisplay.cpp" line="27"/>
        <source>External Monitor</source>
        <translation>Monitor externo</translation>
    </message>
    <message>
        <location filename="../src/model/ExternalDisplay.cpp" line="139"/>
        <source>No DDC/CI and the compositor offers no gamma control</source>
        <translation>Sem DDC/CI e o compositor não oferece controle de gama</translation>
    </message>
    <message>
        <location filename="../src/model/ExternalDisplay.cpp" line="142"/>
        <source>The compositor offers no gamma control; choose DDC/CI as the control mode</source>
        <translation>O compositor não oferece controle de gama; escolha DDC/CI como modo de controle</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/BuiltInCard.cpp" line="25"/>
        <location filename="../src/ui/cards/CardControls.cpp" line="154"/>
        <location filename="../src/ui/cards/SoftwareControls.cpp" line="38"/>
        <location filename="../src/ui/popover/AllDisplaysSlider.cpp" line="21"/>
        <source>%1 brightness</source>
        <translation>Brilho de %1</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/CardControls.cpp" line="51"/>
        <source>Mute %1</source>
        <translation>Silenciar %1</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/CardControls.cpp" line="51"/>
        <source>Unmute %1</source>
        <translation>Ativar o som de %1</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/CardControls.cpp" line="53"/>
        <source>%1 volume, muted</source>
        <translation>Volume de %1, mudo</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/CardControls.cpp" line="54"/>
        <location filename="../src/ui/cards/CardControls.cpp" line="189"/>
        <source>%1 volume</source>
        <translation>Volume de %1</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/CardControls.cpp" line="138"/>
        <location filename="../src/ui/cards/MoreSettings.cpp" line="35"/>
        <source>More Monitor Settings</source>
        <translation>Mais configurações do monitor</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/CardControls.cpp" line="161"/>
        <location filename="../src/ui/cards/SoftwareControls.cpp" line="39"/>
        <source>%1 contrast</source>
        <translation>Contraste de %1</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/ControlModeMenu.cpp" line="80"/>
        <source>Control mode of %1: %2</source>
        <translation>Modo de controle de %1: %2</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/DisabledCard.cpp" line="16"/>
        <location filename="../src/ui/cards/ExternalCard.cpp" line="157"/>
        <source>Turn On</source>
        <translation>Ligar</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/DisabledCard.cpp" line="17"/>
        <location filename="../src/ui/logic/cards/CardState.cpp" line="94"/>
        <source>Computer output off</source>
        <translation>Saída do computador desligada</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/DisabledCard.cpp" line="28"/>
        <source>Forget This Monitor</source>
        <translation>Esquecer este monitor</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/ExternalCard.cpp" line="172"/>
        <source>Computer output of %1</source>
        <translation>Saída do computador para %1</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/ExternalCard.cpp" line="173"/>
        <source>This computer&apos;s video output to this monitor</source>
        <translation>A saída de vídeo deste computador para este monitor</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/ExternalCard.cpp" line="202"/>
        <location filename="../src/ui/logic/cards/ActionConfirmation.cpp" line="13"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/ExternalCard.cpp" line="203"/>
        <source>Turn Output Off</source>
        <translation>Desligar a saída</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/ExternalCard.cpp" line="225"/>
        <source>Reading the monitor over DDC…</source>
        <translation>Lendo o monitor por DDC…</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/ExternalCard.cpp" line="239"/>
        <source>Try Again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/SoftwareControls.cpp" line="23"/>
        <source>Brightness (software)</source>
        <translation>Brilho (software)</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/SoftwareControls.cpp" line="25"/>
        <source>Contrast (software)</source>
        <translation>Contraste (software)</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/ui/controls/ValueSlider.cpp" line="116"/>
        <source>%n percent</source>
        <translation>
            <numerusform>%n por cento</numerusform>
            <numerusform>%n por cento</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/ActionConfirmation.cpp" line="11"/>
        <source>Run</source>
        <translation>Executar</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/ActionConfirmation.cpp" line="14"/>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/CardState.cpp" line="91"/>
        <source>Returning to this computer…</source>
        <translation>Voltando para este computador…</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/CardState.cpp" line="98"/>
        <source>Current input: %1</source>
        <translation>Entrada atual: %1</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/CardState.cpp" line="102"/>
        <source>Software control</source>
        <translation>Controle por software</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/CardState.cpp" line="103"/>
        <source>No DDC response</source>
        <translation>Sem resposta DDC</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/CardText.cpp" line="15"/>
        <source>This computer stops sending a picture to %1 and its windows move to the other displays.</source>
        <translation>Este computador deixa de enviar imagem para %1 e suas janelas passam para as outras telas.</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/CardText.cpp" line="21"/>
        <source>First, the monitor switches to %1.</source>
        <translation>Primeiro, o monitor muda para %1.</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/CardText.cpp" line="24"/>
        <source>To bring it back, use Turn On here in the menu.</source>
        <translation>Para trazê-lo de volta, use Ligar aqui no menu.</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/CardText.cpp" line="33"/>
        <source>The monitor did not answer DDC/CI on this connection. Use Software mode or a USB-C → DisplayPort cable.</source>
        <translation>O monitor não respondeu ao DDC/CI nesta conexão. Use o modo Software ou um cabo USB-C → DisplayPort.</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/CardText.cpp" line="38"/>
        <source>This connection does not pass DDC/CI through, so this computer applies brightness and contrast to the picture. Switching inputs needs DDC (for example, a direct USB-C → DisplayPort cable).</source>
        <translation>Esta conexão não transmite DDC/CI, então este computador aplica o brilho e o contraste à imagem. Trocar de entrada requer DDC (por exemplo, um cabo USB-C → DisplayPort direto).</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/CardText.cpp" line="59"/>
        <source>Unmute</source>
        <translation>Ativar som</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/CardText.cpp" line="72"/>
        <source>Control mode: %1</source>
        <translation>Modo de controle: %1</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/CardText.cpp" line="76"/>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="94"/>
        <source>Control mode</source>
        <translation>Modo de controle</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/controls/FeatureControls.cpp" line="41"/>
        <location filename="../src/ui/logic/controls/FeatureControls.cpp" line="61"/>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/controls/InputGrid.cpp" line="23"/>
        <source>This computer is connected to this input</source>
        <translation>Este computador está conectado a esta entrada</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/KeyTexts.cpp" line="40"/>
        <source>%1 tells which output has the focus, so a step changes the display on it.</source>
        <translation>%1 informa qual saída tem o foco, então um passo altera a tela que o tem.</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/KeyTexts.cpp" line="43"/>
        <source>The session does not tell where the pointer is, so a step changes every display.</source>
        <translation>A sessão não informa onde está o ponteiro, então um passo altera todas as telas.</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/KeyTexts.cpp" line="54"/>
        <source>Display under the pointer</source>
        <translation>Tela sob o ponteiro</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/KeyTexts.cpp" line="56"/>
        <source>Every display</source>
        <translation>Todas as telas</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/KeyTexts.cpp" line="76"/>
        <source>The brightness keys are left to the desktop.</source>
        <translation>As teclas de brilho ficam com o ambiente de trabalho.</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/KeyTexts.cpp" line="82"/>
        <source>Bind “Brighter”, “Dimmer”, “Brighter a little” and “Dimmer a little” to the brightness keys in the desktop&apos;s shortcut settings.</source>
        <translation>Atribua “Brighter”, “Dimmer”, “Brighter a little” e “Dimmer a little” às teclas de brilho nas configurações de atalhos do ambiente de trabalho (ele os mostra com esses nomes).</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/KeyTexts.cpp" line="88"/>
        <source>The brightness keys change every display, the built-in one included: 5 % a press, 1 % with Shift.</source>
        <translation>As teclas de brilho alteram todas as telas, incluindo a integrada: 5 % por toque, 1 % com Shift.</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/KeyTexts.cpp" line="90"/>
        <source>The brightness keys change the display under the pointer: 5 % a press, 1 % with Shift.</source>
        <translation>As teclas de brilho alteram a tela sob o ponteiro: 5 % por toque, 1 % com Shift.</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/KeyTexts.cpp" line="94"/>
        <source>The desktop handles these keys; bind %1 instead.</source>
        <translation>O ambiente de trabalho cuida destas teclas; atribua %1 em vez disso.</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/KeyTexts.cpp" line="101"/>
        <source>This session lets no program take the keys; bind these in the desktop&apos;s keyboard shortcuts:</source>
        <translation>Esta sessão não deixa nenhum programa usar as teclas; atribua-as nos atalhos de teclado do ambiente de trabalho:</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/KeyTexts.cpp" line="104"/>
        <source>This session lets no program take the keys; add these lines to its configuration:</source>
        <translation>Esta sessão não deixa nenhum programa usar as teclas; adicione estas linhas à configuração dela:</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/SceneTexts.cpp" line="49"/>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/SceneTexts.cpp" line="53"/>
        <source>Software brightness</source>
        <translation>Brilho por software</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/SceneTexts.cpp" line="55"/>
        <source>Software contrast</source>
        <translation>Contraste por software</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/SceneTexts.cpp" line="65"/>
        <source>At a time</source>
        <translation>Em um horário</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/SceneTexts.cpp" line="67"/>
        <source>At sunrise</source>
        <translation>Ao nascer do sol</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/SceneTexts.cpp" line="69"/>
        <source>At sunset</source>
        <translation>Ao pôr do sol</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/SceneTexts.cpp" line="71"/>
        <source>When the sun rises to</source>
        <translation>Quando o sol sobe a</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/SceneTexts.cpp" line="73"/>
        <source>When the sun sets to</source>
        <translation>Quando o sol desce a</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/tray/TrayIconStyle.cpp" line="50"/>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/tray/TrayIconStyle.cpp" line="52"/>
        <source>Dark</source>
        <translation>Escuro</translation>
    </message>
    <message>
        <location filename="../src/ui/popover/AllDisplaysSlider.cpp" line="17"/>
        <location filename="../src/ui/popover/AllDisplaysSlider.cpp" line="21"/>
        <source>All Displays</source>
        <translation>Todas as telas</translation>
    </message>
    <message>
        <location filename="../src/ui/popover/AllDisplaysSlider.cpp" line="17"/>
        <source>Linked brightness</source>
        <translation>Brilho vinculado</translation>
    </message>
    <message>
        <location filename="../src/ui/popover/MenuContent.cpp" line="192"/>
        <location filename="../src/ui/tray/TrayMenu.cpp" line="149"/>
        <source>Settings…</source>
        <translation>Configurações…</translation>
    </message>
    <message>
        <location filename="../src/ui/popover/MenuContent.cpp" line="193"/>
        <location filename="../src/ui/tray/TrayMenu.cpp" line="155"/>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <location filename="../src/ui/popover/MenuContent.cpp" line="203"/>
        <location filename="../src/ui/popover/Popover.cpp" line="54"/>
        <location filename="../src/ui/tray/StatusItemController.cpp" line="333"/>
        <location filename="../src/ui/tray/StatusItemController.cpp" line="339"/>
        <source>Glowmere</source>
        <translation>Glowmere</translation>
    </message>
    <message>
        <location filename="../src/ui/popover/MenuContent.cpp" line="238"/>
        <source>Closing this window keeps Glowmere running for its keys, glowmere ctl and the session bus; Quit ends it.</source>
        <translation>Fechar esta janela mantém o Glowmere em execução para suas teclas, o glowmere ctl e o barramento de sessão; Sair o encerra.</translation>
    </message>
    <message>
        <location filename="../src/ui/popover/MenuContent.cpp" line="331"/>
        <source>No external monitor connected.</source>
        <translation>Nenhum monitor externo conectado.</translation>
    </message>
    <message>
        <location filename="../src/ui/popover/Popover.cpp" line="56"/>
        <source>Glowmere — displays</source>
        <translation>Glowmere — telas</translation>
    </message>
    <message>
        <location filename="../src/ui/popover/ScenesMenu.cpp" line="29"/>
        <location filename="../src/ui/settings/ScenesSection.cpp" line="17"/>
        <source>Scenes</source>
        <translation>Cenas</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/BrightnessOptions.cpp" line="42"/>
        <source>Instant</source>
        <translation>Instantâneo</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/BrightnessOptions.cpp" line="46"/>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/BrightnessOptions.cpp" line="81"/>
        <location filename="../src/ui/settings/BrightnessOptions.cpp" line="82"/>
        <source>Link brightness</source>
        <translation>Vincular brilho</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/BrightnessOptions.cpp" line="85"/>
        <location filename="../src/ui/settings/BrightnessOptions.cpp" line="87"/>
        <source>Adjust brightness to ambient light</source>
        <translation>Ajustar o brilho à luz ambiente</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/BrightnessOptions.cpp" line="106"/>
        <location filename="../src/ui/settings/BrightnessOptions.cpp" line="110"/>
        <source>Transition time</source>
        <translation>Tempo de transição</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/BrightnessOptions.cpp" line="107"/>
        <source>Scenes, the schedule and the ambient light move each display over this time; changing a display yourself ends its move.</source>
        <translation>Cenas, o agendamento e a luz ambiente mudam cada tela ao longo deste tempo; mudar uma tela você mesmo encerra a transição dela.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/CitySearch.cpp" line="24"/>
        <source>No city matches.</source>
        <translation>Nenhuma cidade corresponde.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/CitySearch.cpp" line="26"/>
        <source>e.g. Zürich</source>
        <translation>ex.: Zürich</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/CitySearch.cpp" line="28"/>
        <location filename="../src/ui/settings/CitySearch.cpp" line="31"/>
        <source>Find a city</source>
        <translation>Encontrar uma cidade</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/CitySearch.cpp" line="30"/>
        <source>Lists the matching cities below; Down moves to them, Return chooses one.</source>
        <translation>Lista abaixo as cidades correspondentes; Seta para baixo vai até elas, Enter escolhe uma.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/CitySearch.cpp" line="34"/>
        <source>Matching cities</source>
        <translation>Cidades correspondentes</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplayBrightnessRows.cpp" line="41"/>
        <source>Brightness range of %1, from</source>
        <translation>Faixa de brilho de %1, de</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplayBrightnessRows.cpp" line="42"/>
        <source>Brightness range of %1, to</source>
        <translation>Faixa de brilho de %1, até</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplayBrightnessRows.cpp" line="43"/>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplayBrightnessRows.cpp" line="45"/>
        <source>Brightness range</source>
        <translation>Faixa de brilho</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplayBrightnessRows.cpp" line="55"/>
        <source>lux:percent, such as 0:10, 200:45, 1000:100</source>
        <translation>lux:por cento, como 0:10, 200:45, 1000:100</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplayBrightnessRows.cpp" line="57"/>
        <source>Ambient light to brightness</source>
        <translation>Luz ambiente para brilho</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplayBrightnessRows.cpp" line="59"/>
        <source>Type pairs of lux and percent in ascending lux, such as 0:10, 200:45.</source>
        <translation>Digite pares de lux e por cento em lux crescente, como 0:10, 200:45.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplayBrightnessRows.cpp" line="72"/>
        <source>Use the Current Light for This Level</source>
        <translation>Usar a luz atual para este nível</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplayBrightnessRows.cpp" line="75"/>
        <source>Keeps this display&apos;s brightness now as its level at the room&apos;s light now</source>
        <translation>Mantém o brilho atual desta tela como o nível dela na luz atual do ambiente</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="70"/>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="252"/>
        <source>The monitor has not reported its inputs yet.</source>
        <translation>O monitor ainda não informou suas entradas.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="73"/>
        <source>Restore Detected Inputs</source>
        <translation>Restaurar entradas detectadas</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="74"/>
        <source>Reread Monitor Capabilities</source>
        <translation>Reler capacidades do monitor</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="76"/>
        <source>Capabilities string (MCCS)</source>
        <translation>Texto de capacidades (MCCS)</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="77"/>
        <source>The monitor did not send its capabilities string, so a default set of controls is used.</source>
        <translation>O monitor não enviou seu texto de capacidades, então um conjunto padrão de controles é usado.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="83"/>
        <source>Control mode of %1</source>
        <translation>Modo de controle de %1</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="84"/>
        <source>Input of %1 this computer is connected to</source>
        <translation>Entrada de %1 à qual este computador está conectado</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="86"/>
        <source>When turning the computer output to %1 off, switch to</source>
        <translation>Ao desligar a saída do computador para %1, mudar para</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="87"/>
        <source>Restore Detected Inputs of %1</source>
        <translation>Restaurar entradas detectadas de %1</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="88"/>
        <source>Reread Capabilities of %1</source>
        <translation>Reler capacidades de %1</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="89"/>
        <source>Capabilities string (MCCS) of %1</source>
        <translation>Texto de capacidades (MCCS) de %1</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="107"/>
        <source>Input this computer is connected to</source>
        <translation>Entrada à qual este computador está conectado</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="112"/>
        <source>When turning the computer output off, switch to</source>
        <translation>Ao desligar a saída do computador, mudar para</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="120"/>
        <source>Add Input</source>
        <translation>Adicionar entrada</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="121"/>
        <source>Add Input to %1</source>
        <translation>Adicionar entrada a %1</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="133"/>
        <source>Some monitors report the wrong inputs. Adjust the list to match your monitor&apos;s physical inputs.</source>
        <translation>Alguns monitores informam entradas erradas. Ajuste a lista às entradas físicas do seu monitor.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="222"/>
        <source>Not sure</source>
        <translation>Não sei</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="224"/>
        <source>Don&apos;t switch</source>
        <translation>Não mudar</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="250"/>
        <source>The monitor does not answer DDC/CI, so it cannot report its inputs. Add the ones it has with Add Input.</source>
        <translation>O monitor não responde ao DDC/CI, então não pode informar suas entradas. Adicione as que ele tem com Adicionar entrada.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/IdleOptions.cpp" line="22"/>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/IdleOptions.cpp" line="25"/>
        <source>After %1 min</source>
        <translation>Após %1 min</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/IdleOptions.cpp" line="38"/>
        <location filename="../src/ui/settings/IdleOptions.cpp" line="52"/>
        <source>Dim when idle</source>
        <translation>Escurecer quando ocioso</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/IdleOptions.cpp" line="59"/>
        <location filename="../src/ui/settings/IdleOptions.cpp" line="61"/>
        <source>While idle</source>
        <translation>Quando ocioso</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/IdleOptions.cpp" line="78"/>
        <source>Dim to %1 % of the level</source>
        <translation>Escurecer para %1 % do nível</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/IdleOptions.cpp" line="81"/>
        <source>Apply “%1”</source>
        <translation>Aplicar “%1”</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/InputSettingsRow.cpp" line="29"/>
        <source>Show in the menu</source>
        <translation>Mostrar no menu</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/InputSettingsRow.cpp" line="32"/>
        <source>Show %1 in the menu</source>
        <translation>Mostrar %1 no menu</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/InputSettingsRow.cpp" line="42"/>
        <source>Nickname (e.g. Windows PC)</source>
        <translation>Apelido (ex.: PC com Windows)</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/InputSettingsRow.cpp" line="44"/>
        <source>Nickname of %1</source>
        <translation>Apelido de %1</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/InputSettingsRow.cpp" line="49"/>
        <source>Remove this input</source>
        <translation>Remover esta entrada</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/InputSettingsRow.cpp" line="50"/>
        <source>Remove %1</source>
        <translation>Remover %1</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/KeyOptions.cpp" line="34"/>
        <location filename="../src/ui/settings/KeyOptions.cpp" line="41"/>
        <source>Brightness keys</source>
        <translation>Teclas de brilho</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/KeyOptions.cpp" line="55"/>
        <location filename="../src/ui/settings/KeyOptions.cpp" line="57"/>
        <source>Show the level on screen</source>
        <translation>Mostrar o nível na tela</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/SaveSceneDialog.cpp" line="19"/>
        <source>Save Current as Scene</source>
        <translation>Salvar o atual como cena</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/SaveSceneDialog.cpp" line="22"/>
        <source>Scene name (e.g. Evening)</source>
        <translation>Nome da cena (ex.: Noite)</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/SaveSceneDialog.cpp" line="46"/>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/SaveSceneDialog.cpp" line="72"/>
        <location filename="../src/ui/settings/ScenesSection.cpp" line="98"/>
        <source>Type a name for the scene.</source>
        <translation>Digite um nome para a cena.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/SaveSceneDialog.cpp" line="75"/>
        <source>Choose at least one value to keep.</source>
        <translation>Escolha pelo menos um valor para manter.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScenesSection.cpp" line="18"/>
        <source>No scenes yet. A scene keeps the values of your displays to bring back with one click.</source>
        <translation>Nenhuma cena ainda. Uma cena guarda os valores das suas telas para restaurá-los com um clique.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScenesSection.cpp" line="20"/>
        <source>Save Current as Scene…</source>
        <translation>Salvar o atual como cena…</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScenesSection.cpp" line="73"/>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScenesSection.cpp" line="95"/>
        <source>Another scene has that name.</source>
        <translation>Outra cena tem esse nome.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="60"/>
        <source>Schedule</source>
        <translation>Agendamento</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="63"/>
        <source>Type the latitude (-90 to 90) and longitude (-180 to 180) in degrees, north and east positive.</source>
        <translation>Digite a latitude (-90 a 90) e a longitude (-180 a 180) em graus, norte e leste positivos.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="67"/>
        <source>Add Schedule Entry</source>
        <translation>Adicionar item ao agendamento</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="68"/>
        <source>Save a scene first to put it on the schedule.</source>
        <translation>Salve uma cena primeiro para colocá-la no agendamento.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="74"/>
        <source>e.g. 52.52</source>
        <translation>ex.: 52.52</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="76"/>
        <source>e.g. 13.40</source>
        <translation>ex.: 13.40</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="77"/>
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="78"/>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="88"/>
        <source>Sunrise and sunset are worked out on this computer for the place; nothing is looked up online.</source>
        <translation>O nascer e o pôr do sol são calculados neste computador para o lugar; nada é consultado on-line.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="166"/>
        <source>%1, chosen</source>
        <translation>%1, escolhida</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="168"/>
        <source>%1, from this computer&apos;s time zone</source>
        <translation>%1, pelo fuso horário deste computador</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="233"/>
        <source>The sun&apos;s height above the horizon; below it, negative</source>
        <translation>A altura do sol acima do horizonte; abaixo dele, negativa</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="242"/>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="244"/>
        <source>Minutes after (or, negative, before) the sun</source>
        <translation>Minutos depois (ou, negativo, antes) do sol</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="262"/>
        <source>Remove this entry</source>
        <translation>Remover este item</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="291"/>
        <source>Skipped: the scene no longer exists.</source>
        <translation>Ignorado: a cena não existe mais.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/SettingsView.cpp" line="39"/>
        <source>Connect an external monitor to set it up.</source>
        <translation>Conecte um monitor externo para configurá-lo.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/SettingsView.cpp" line="55"/>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/SettingsView.cpp" line="58"/>
        <location filename="../src/ui/settings/SettingsView.cpp" line="59"/>
        <source>Open at Login</source>
        <translation>Abrir ao iniciar a sessão</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/SettingsView.cpp" line="76"/>
        <source>Tray icon</source>
        <translation>Ícone da bandeja do sistema</translation>
    </message>
    <message>
        <location filename="../src/ui/tray/PauseItems.cpp" line="18"/>
        <source>Resume Schedule and Ambient Light</source>
        <translation>Retomar agendamento e luz ambiente</translation>
    </message>
    <message>
        <location filename="../src/ui/tray/PauseItems.cpp" line="29"/>
        <source>Pause for an Hour</source>
        <translation>Pausar por uma hora</translation>
    </message>
    <message>
        <location filename="../src/ui/tray/PauseItems.cpp" line="30"/>
        <source>Pause until Tomorrow</source>
        <translation>Pausar até amanhã</translation>
    </message>
    <message>
        <location filename="../src/ui/tray/PauseItems.cpp" line="31"/>
        <source>Pause until Resumed</source>
        <translation>Pausar até retomar</translation>
    </message>
    <message>
        <location filename="../src/ui/tray/StatusItemController.cpp" line="585"/>
        <source>Glowmere Settings</source>
        <translation>Configurações do Glowmere</translation>
    </message>
    <message>
        <location filename="../src/ui/tray/TrayMenu.cpp" line="50"/>
        <source>Open Glowmere</source>
        <translation>Abrir o Glowmere</translation>
    </message>
    <message>
        <location filename="../src/ui/tray/TrayMenu.cpp" line="141"/>
        <source>Brighter</source>
        <translation>Mais brilho</translation>
    </message>
    <message>
        <location filename="../src/ui/tray/TrayMenu.cpp" line="143"/>
        <source>Dimmer</source>
        <translation>Menos brilho</translation>
    </message>
</context>
</TS>
