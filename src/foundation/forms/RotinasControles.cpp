/*
 * Switches controls between editing and reading, moves focus, lays out toolbars, exports grids to
 * a workbook and finds the machine's name. HabilitaControles and HabilitaEdicao walk a container
 * recursively and choose by class name what to do with each control; HabilitaEdicao leaves the
 * entry fields to HabilitaCampo. ExportaGridExcel asks for a file, checks its extension and writes
 * the grid's visible columns row by row.
 */
#include "src/foundation/forms/RotinasControles.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Conversions.h"
#include "platform/db/DataSet.h"
#include "platform/sheet/XlsxWriter.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/data/DBGrid.h"
#include "src/foundation/forms/ClassesControles.h"

#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QStackedWidget>
#include <QTabWidget>

#include <initializer_list>

namespace korva {

namespace {

bool HerdaDeAlguma(const QWidget* controle, std::initializer_list<const char*> classes)
{
    for (const char* classe : classes)
        if (HerdaDe(controle, QLatin1String(classe)))
            return true;
    return false;
}

bool EhDeAlguma(const QWidget* controle, std::initializer_list<const char*> classes)
{
    for (const char* classe : classes)
        if (EhDaClasse(controle, QLatin1String(classe)))
            return true;
    return false;
}

}  // namespace

void HabilitaControles(QWidget* Container, bool Habilita)
{
    for (QWidget* controle : ControlesFilhos(Container)) {
        // A control with children is walked and then still tested itself, so a composite control
        // of a listed class is switched along with its parts.
        if (!ControlesFilhos(controle).isEmpty())
            HabilitaControles(controle, Habilita);
        // This test comes first on purpose: a control that matches both lists becomes read-only,
        // which leaves its text selectable, instead of being disabled.
        if (HerdaDeAlguma(controle, {"TEdit", "TDBEdit"}))
            DefineSomenteLeitura(controle, !Habilita);
        else if (HerdaDeAlguma(controle, {"TCustomEdit", "TButton", "TSpeedButton", "TCustomRadioGroup", "TCheckBox",
                                          "TDBCheckBox", "TcxRadioGroup", "TcxDBRadioGroup", "TcxDateEdit",
                                          "TcxDBDateEdit", "TDBLookupComboBox", "TcxDBCurrencyEdit", "TcxGrid",
                                          "TcxDBCheckBox"}))
            controle->setEnabled(Habilita);
    }
}

// Modo is not a plain flag: fields are editable for any value but 0, while buttons and check boxes
// need exactly 1. With Modo 2 the fields open and the buttons stay disabled.
void HabilitaEdicao(QWidget* Container, int Modo)
{
    for (QWidget* controle : ControlesFilhos(Container)) {
        // Only a container of two or more controls is walked; one with a
        // single control counts as a control itself.
        if (ControlesFilhos(controle).size() > 1)
            HabilitaEdicao(controle, Modo);
        else if (HerdaDe(controle, QStringLiteral("TCustomEdit")))
            HabilitaCampo(controle, Modo);
        else if (HerdaDeAlguma(controle,
                               {"TButton", "TSpeedButton", "TCustomRadioGroup", "TCheckBox", "TDBCheckBox", "TcxRadioGroup"}))
            controle->setEnabled(Modo == 1);
        else if (HerdaDe(controle, QStringLiteral("TcxDBRadioGroup")))
            DefineSomenteLeitura(controle, Modo == 0);
        else if (HerdaDeAlguma(controle,
                               {"TcxDateEdit", "TcxDBDateEdit", "TDBLookupComboBox", "TcxDBCalcEdit", "TDBComboBox"}))
            HabilitaCampo(controle, Modo);
    }
}

// Any Habilita other than 0 turns the field on. Turning it off makes it read-only but does not
// disable it. Controls outside the three class groups below are left untouched.
void HabilitaCampo(QWidget* Controle, int Habilita)
{
    if (!Controle)
        return;
    const bool liga = Habilita != 0;
    const bool campo = EhDeAlguma(Controle, {"TEdit", "TDBEdit", "TDBLookupComboBox", "TDBDateEdit", "TDBComboBox",
                                             "TcxDateEdit", "TcxDBDateEdit", "TcxDBCalcEdit"});
    const bool memo = EhDeAlguma(Controle, {"TMemo", "TDBMemo"});
    const bool memoGrade = EhDaClasse(Controle, QStringLiteral("TcxDBMemo"));
    if (!campo && !memo && !memoGrade)
        return;
    // A read-only flag alone would not wake a control that was disabled elsewhere. TcxDBMemo is
    // left out here and for the tab stop, so only its read-only state and colour change.
    if (liga && !memoGrade)
        Controle->setEnabled(true);
    DefineSomenteLeitura(Controle, !liga);
    // Plain memos stay in the tab order even when read-only; the other fields leave it.
    if (!memoGrade)
        DefineTabStop(Controle, liga || memo);
    DefineCor(Controle, liga ? clWhite() : clMenu());
}

void HabilitaCampoLogico(QWidget* Controle, bool Habilita) { HabilitaCampo(Controle, Habilita ? 1 : 0); }

void FocaControle(QWidget* Controle)
{
    // Collected from the control upwards and prepended, so the list runs from the outermost level
    // to the control itself. The window is not included.
    QList<QWidget*> niveis;
    for (QWidget* nivel = Controle; nivel && !nivel->isWindow(); nivel = nivel->parentWidget())
        niveis.prepend(nivel);
    for (QWidget* nivel : niveis) {
        if (EhDaClasse(nivel, QStringLiteral("TTabSheet"))) {
            // QTabWidget keeps its pages inside an internal QStackedWidget, so the tab widget is
            // two parents up.
            auto* abas = qobject_cast<QTabWidget*>(nivel->parentWidget()->parentWidget());
            abas->setCurrentWidget(nivel);
        }
        // The page has to be brought forward first, since a control on a hidden page is not
        // visible. Focus moves inwards level by level and rests on the last one able to take it.
        if (nivel->isVisible() && nivel->isEnabled() && nivel->focusPolicy() != Qt::NoFocus)
            nivel->setFocus(Qt::OtherFocusReason);
    }
}

// Places the controls side by side from the left in the order of their tags, 0 upwards. With
// widths 30, 20 and 25 and the second one hidden, the first goes to 0 and the third to 30.
void OrganizaToolBar(QWidget* ToolBar)
{
    const QList<QWidget*> controles = ControlesFilhos(ToolBar);
    int posicao = 0;
    for (int tag = 0; tag < controles.size(); ++tag) {
        for (QWidget* controle : controles) {
            // A tag equal to or above the number of controls is not reached, and of two controls
            // with the same tag only the first is placed.
            if (TagDoControle(controle) != tag)
                continue;
            // isHidden reports an explicit hide, so the layout also works before the toolbar
            // itself is on screen.
            if (!controle->isHidden()) {
                controle->move(posicao, controle->y());
                posicao += controle->width();
            }
            break;
        }
    }
}

QString SelecionaArquivoExportacao()
{
    platform::ui::FileDialogRequest pedido;
    pedido.title = QStringLiteral("Exportar dados do grid");
    pedido.filter = QStringLiteral("Excel XLSX (*.xlsx)|*.XLSX|Excel XLS (*.xls)|*.XLS");
    const QString arquivo = platform::ui::SaveFileName(pedido);
    if (arquivo.isEmpty())
        return {};
    // Answering No gives the same empty result as cancelling the dialog, so callers have one case
    // to handle.
    if (QFile::exists(arquivo)
        && platform::ui::MessageDlg(QStringLiteral("Arquivo já existe. Deseja substituí-lo?"),
                                    platform::ui::mtConfirmation, platform::ui::mbYesNo)
               == platform::ui::mrNo)
        return {};
    return arquivo;
}

namespace {

platform::sheet::Cell Celula(const platform::ui::DataSetTableModel& modelo, int linha, int coluna,
                             const platform::db::Field& campo)
{
    using platform::db::FieldType;
    const QVariant valor = modelo.RowValue(linha, campo);
    // A value that is not valid becomes an empty cell rather than 0 or an empty text.
    if (!valor.isValid())
        return std::monostate();
    // Numbers and dates keep their type, so the spreadsheet can calculate with them and sort them;
    // other field types go out as the text the grid displays.
    switch (campo.DataType()) {
    case FieldType::Integer:
    case FieldType::LargeInt: return qint64(valor.toLongLong());
    case FieldType::Float:
    case FieldType::BCD: return platform::db::convert::ToFloat(campo.DataType(), valor);
    case FieldType::Date: return valor.toDateTime().date();
    case FieldType::DateTime: return valor.toDateTime();
    case FieldType::String:
    case FieldType::Memo: return valor.toString();
    default: return modelo.data(modelo.index(linha, coluna), Qt::DisplayRole).toString();
    }
}

void EscrevePlanilha(platform::ui::DBGrid& grade, const QString& arquivo)
{
    platform::ui::DataSetTableModel& modelo = *grade.Model();
    platform::ui::GridColumns& colunas = grade.Columns();
    std::vector<int> visiveis;
    QStringList titulos;
    for (int c = 0; c < colunas.Count(); ++c) {
        // Hidden columns and those without a field are skipped. Titles and cells both follow this
        // list of indexes, which keeps the header aligned with the data.
        if (!colunas[c]->Visible() || !modelo.ColumnField(c))
            continue;
        visiveis.push_back(c);
        titulos << colunas[c]->Title().Caption();
    }
    platform::sheet::XlsxWriter planilha(arquivo, QStringLiteral("Planilha1"));
    planilha.WriteHeader(titulos);
    for (int linha = 0; linha < modelo.rowCount(); ++linha) {
        std::vector<platform::sheet::Cell> celulas;
        for (int c : visiveis)
            celulas.push_back(Celula(modelo, linha, c, *modelo.ColumnField(c)));
        planilha.AppendRow(celulas);
    }
    planilha.Save();
}

}  // namespace

void ExportaGridExcel(platform::ui::DBGrid* Grid)
{
    const QString arquivo = SelecionaArquivoExportacao();
    if (arquivo.isEmpty())
        return;
    // Upper case makes "xlsx" and "XLSX" equal. A name without an extension is refused too, before
    // anything is written.
    const QString extensao = QFileInfo(arquivo).suffix().toUpper();
    if (extensao != QLatin1String("XLS") && extensao != QLatin1String("XLSX"))
        throw platform::Exception(QStringLiteral("Extensão de arquivo não suportada!"));
    // Both kinds are written as an Office Open XML workbook: no writer of the
    // Excel 97 format is at hand, and spreadsheet programs open either name.
    EscrevePlanilha(*Grid, arquivo);
    platform::ui::MessageDlg(QStringLiteral("Exportação do grid concluída."), platform::ui::mtInformation,
                             platform::ui::mbOK);
}

QString RetornaNomeMaquina()
{
    const QString cliente = qEnvironmentVariable("ClientName");
    const QString aparado = cliente.trimmed();
    // Short or unusable names fall back to the host name: "Console" and "abc" are rejected, while
    // " pc-01 " is trimmed and returned as "PC-01".
    const bool usavel = !aparado.isEmpty() && aparado != QLatin1String("Console")
                        && aparado != QLatin1String("MS Sans Serif") && aparado.size() >= 4
                        && !cliente.contains(u'?') && !cliente.contains(QChar(0xFF));
    return (usavel ? aparado : QSysInfo::machineHostName()).toUpper();
}

}  // namespace korva
