#pragma once

#include <QString>

class QWidget;

namespace platform::ui {
class DBGrid;
}

// Routines that windows call on their controls: switching whole areas
// between editable and read-only, laying out a toolbar, bringing a nested
// control into view, exporting a grid and naming the workstation. Classes
// are those the controls stand for (see ClassesControles.h).
namespace korva {

// Every control inside Container, at any depth: edits (TEdit, TDBEdit)
// become read-only when Habilita is false; the other edit, button, check,
// radio, date, lookup and grid controls are disabled.
void HabilitaControles(QWidget* Container, bool Habilita);

// The edit state of the controls inside Container: containers with two or
// more controls are walked; edit fields follow HabilitaCampo with Modo;
// buttons, check boxes and radio groups are enabled only for Modo 1; a
// data-aware radio group of the grid pack is read-only only for Modo 0.
void HabilitaEdicao(QWidget* Container, int Modo);

// Switches one edit field on (Habilita != 0: enabled, editable, reached by
// Tab, white) or off (read-only, grey; switching off never disables). Acts
// only on the exact classes TEdit, TDBEdit, TMemo, TDBMemo, TcxDateEdit,
// TcxDBDateEdit, TDBLookupComboBox, TDBDateEdit, TcxDBCalcEdit, TDBComboBox
// and TcxDBMemo; descendants are left alone.
void HabilitaCampo(QWidget* Controle, int Habilita);
void HabilitaCampoLogico(QWidget* Controle, bool Habilita);

// Shows every tab page above Controle and gives it the focus.
void FocaControle(QWidget* Controle);

// Places the visible controls of the toolbar side by side from the left in
// the order of their Tag (0, 1, 2...); a tag nobody carries adds nothing.
void OrganizaToolBar(QWidget* ToolBar);

// Asks for a spreadsheet file and writes the grid to it: titles of the
// visible columns, then every record. "Extensão de arquivo não suportada!"
// for a name that ends in neither .xls nor .xlsx.
void ExportaGridExcel(platform::ui::DBGrid* Grid);

// The spreadsheet file to export to; empty when cancelled or when the user
// does not want to replace an existing file.
QString SelecionaArquivoExportacao();

// The workstation's name in upper case: the remote-desktop client's name
// ("ClientName") when it is a usable one, else the computer's own name.
QString RetornaNomeMaquina();

}  // namespace korva
