/*
 * Turns rows of connector, field, operator and values into a WHERE clause and puts it into the
 * list's query. Filtro drives the pass: it saves the list's parameters and SQL lines, shows the
 * dialog, cuts off the old clause, has MontaCriterio write the new one, lets Testa try it on
 * QryTeste and only then changes the list. Typed values travel as named parameters, which
 * DevolveParametros writes together with the saved ones after each change of SQL text. The row
 * editors share DS_Criterio, and a change of row or operator decides which value boxes are
 * writable.
 */
#include "src/foundation/forms/C_FiltroGlobal2.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBComboBox.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBGrid.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/forms/C_FiltroGlobalCriterio.h"
#include "src/foundation/forms/C_PesquisaGlobalSql.h"
#include "src/foundation/core/EConvertError.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/forms/MenuPopup.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using platform::db::Field;
using platform::db::FieldType;
using platform::ui::On;

namespace {

const QString kConector = QStringLiteral("CONECTOR");
const QString kCampo = QStringLiteral("CAMPO");
const QString kOperador = QStringLiteral("OPERADOR");
const QString kValor1 = QStringLiteral("VALOR1");
const QString kValor2 = QStringLiteral("VALOR2");

QPushButton* Botao(QWidget* parent, const QString& name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // Inside a QDialog an auto-default button reacts to Enter; with this off, Enter in a value box
    // does not press it.
    button->setAutoDefault(false);
    return button;
}

// Decides whether a typed value is parsed as a date; every other type, Unknown included, is bound
// as text.
bool CampoData(FieldType tipo) { return tipo == FieldType::Date || tipo == FieldType::DateTime; }

}  // namespace

// These texts are stored in the rows and compared literally by MontaCriterio, which throws on an
// entry it has no branch for. A new operator needs a branch there, and also a case in
// OperadorMudou and AjustaValores if it takes no value or two.
QStringList TF_FiltroGlobal2::Operadores()
{
    QStringList operadores = {QStringLiteral("IGUAL"),      QStringLiteral("DIFERENTE"),   QStringLiteral("MAIOR"),
                              QStringLiteral("MAIOR IGUAL"), QStringLiteral("MENOR"),      QStringLiteral("MENOR IGUAL"),
                              QStringLiteral("INICIADO"),    QStringLiteral("FINALIZADO"), QStringLiteral("CONTENDO"),
                              QStringLiteral("ENTRE"),       QStringLiteral("DENTRO"),     QStringLiteral("NULO")};
    operadores.sort();
    return operadores;
}

// DS_Criterio is given the address of Q_Criterio, which the class declares first: members are
// constructed in declaration order, so the table exists by then and is destroyed after the data
// source.
TF_FiltroGlobal2::TF_FiltroGlobal2(QObject* owner) : platform::ui::Form(owner), DS_Criterio(&Q_Criterio)
{
    SetName(QStringLiteral("F_FiltroGlobal2"));
    SetCaption(QStringLiteral("Filtro"));
    resize(680, 380);

    Q_Criterio.Name = QStringLiteral("Q_Criterio");
    Q_Criterio.AddField(kConector, FieldType::String, 2);
    Q_Criterio.AddField(kCampo, FieldType::String, 30);
    Q_Criterio.AddField(kOperador, FieldType::String, 15);
    Q_Criterio.AddField(kValor1, FieldType::String, 40);
    Q_Criterio.AddField(kValor2, FieldType::String, 40);
    Q_Criterio.OnNewRecord = [this](platform::db::DataSet&) { Q_CriterioNewRecord(); };
    Q_Criterio.FieldByName(kOperador)->OnChange = [this](Field&) { OperadorMudou(); };
    Q_Criterio.CreateDataSet();
    QryTeste.Name = QStringLiteral("QryTeste");

    DBCtrlGrid1 = new platform::ui::DBGrid(this);
    DBCtrlGrid1->setObjectName(QStringLiteral("DBCtrlGrid1"));
    DBCtrlGrid1->SetDataSource(&DS_Criterio);
    DBCtrlGrid1->SetReadOnly(true);
    DBCtrlGrid1->SetOptions(platform::ui::DBGrid::RowSelect | platform::ui::DBGrid::AlwaysShowSelection);
    DBCtrlGrid1->setMinimumHeight(8 * 24);

    const auto combo = [this](const QString& name, const QString& field, const QStringList& items) {
        auto* box = new platform::ui::DBComboBox(this);
        box->setObjectName(name);
        box->SetDataSource(&DS_Criterio);
        box->SetDataField(field);
        box->SetItems(items);
        box->SetStyle(platform::ui::DBComboBox::DropDownList);
        return box;
    };
    DBComboBox3 = combo(QStringLiteral("DBComboBox3"), kConector, {QStringLiteral("E"), QStringLiteral("OU")});
    // Empty here because the field names come from the list's query; Filtro fills them in.
    DBComboBox1 = combo(QStringLiteral("DBComboBox1"), kCampo, {});
    DBComboBox2 = combo(QStringLiteral("DBComboBox2"), kOperador, Operadores());
    const auto edit = [this](const QString& name, const QString& field) {
        auto* box = new platform::ui::DBEdit(this);
        box->setObjectName(name);
        box->SetDataSource(&DS_Criterio);
        box->SetDataField(field);
        return box;
    };
    DBEdit1 = edit(QStringLiteral("DBEdit1"), kValor1);
    DBEdit2 = edit(QStringLiteral("DBEdit2"), kValor2);

    B_Insere = new QToolButton(this);
    B_Insere->setObjectName(QStringLiteral("B_Insere"));
    B_Insere->setText(QStringLiteral("+"));
    B_Insere->setToolTip(QStringLiteral("Inserir"));
    B_Apaga = new QToolButton(this);
    B_Apaga->setObjectName(QStringLiteral("B_Apaga"));
    B_Apaga->setText(QStringLiteral("-"));
    B_Apaga->setToolTip(QStringLiteral("Excluir"));
    B_OK = Botao(this, QStringLiteral("B_OK"), QStringLiteral("&OK"));
    B_Cancela = Botao(this, QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"));

    auto* barra = new QHBoxLayout;
    barra->addWidget(B_OK);
    barra->addWidget(B_Cancela);
    barra->addStretch();
    auto* linha = new QGridLayout;
    linha->addWidget(new QLabel(QStringLiteral("Campo"), this), 0, 1);
    linha->addWidget(new QLabel(QStringLiteral("Operador"), this), 0, 2);
    linha->addWidget(new QLabel(QStringLiteral("Valor"), this), 0, 3);
    linha->addWidget(DBComboBox3, 1, 0);
    linha->addWidget(DBComboBox1, 1, 1);
    linha->addWidget(DBComboBox2, 1, 2);
    linha->addWidget(DBEdit1, 1, 3);
    linha->addWidget(DBEdit2, 1, 4);
    auto* navegador = new QHBoxLayout;
    navegador->addWidget(B_Insere);
    navegador->addWidget(B_Apaga);
    navegador->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(barra);
    layout->addWidget(new QLabel(QStringLiteral("Critério de Seleção"), this));
    layout->addWidget(DBCtrlGrid1, 1);
    layout->addLayout(linha);
    layout->addLayout(navegador);

    On(B_OK, &QPushButton::clicked, this, &TF_FiltroGlobal2::B_OKClick);
    On(B_Cancela, &QPushButton::clicked, this, &TF_FiltroGlobal2::B_CancelaClick);
    korva::EscClica(*this, B_Cancela);
    On(B_Insere, &QToolButton::clicked, [this] { Q_Criterio.Insert(); });
    On(B_Apaga, &QToolButton::clicked, [this] {
        if (!Q_Criterio.IsEmpty() || Q_Criterio.State() == platform::db::DataSetState::Insert)
            Q_Criterio.Delete();
    });
    // A null field stands for a change of the whole row, such as moving to another one. Changes of
    // a single field are skipped here; for OPERADOR, OperadorMudou calls AjustaValores itself.
    // Both value boxes must exist when this runs, as AjustaValores uses them unchecked.
    DS_Criterio.OnDataChange = [this](platform::db::DataSource&, Field* field) {
        if (!field)
            AjustaValores();
    };
}

// Gives a new row its defaults. A CAMPO that already holds a value is kept; otherwise it takes
// CampoDefault, the list's first field, which is empty until Filtro has read the list.
void TF_FiltroGlobal2::Q_CriterioNewRecord()
{
    Q_Criterio.FieldByName(kConector)->SetAsString(QStringLiteral("E"));
    Q_Criterio.FieldByName(kOperador)->SetAsString(QStringLiteral("IGUAL"));
    if (Q_Criterio.FieldByName(kCampo)->IsNull())
        Q_Criterio.FieldByName(kCampo)->SetAsString(CampoDefault);
}

// Drops the values the new operator has no use for: going from ENTRE to MAIOR clears VALOR2 and
// keeps VALOR1, going to NULO clears both.
void TF_FiltroGlobal2::OperadorMudou()
{
    const QString operador = Q_Criterio.FieldByName(kOperador)->AsString();
    if (operador == QLatin1String("NULO"))
        Q_Criterio.FieldByName(kValor1)->Clear();
    if (operador != QLatin1String("ENTRE"))
        Q_Criterio.FieldByName(kValor2)->Clear();
    AjustaValores();
}

void TF_FiltroGlobal2::AjustaValores()
{
    // A closed table has no current operator; the empty text then leaves VALOR1 writable and
    // VALOR2 locked.
    const QString operador = Q_Criterio.Active() ? Q_Criterio.FieldByName(kOperador)->AsString() : QString();
    const bool valor1 = operador != QLatin1String("NULO");
    const bool valor2 = operador == QLatin1String("ENTRE");
    DBEdit1->SetReadOnly(!valor1);
    DBEdit1->setCursor(valor1 ? Qt::IBeamCursor : Qt::ForbiddenCursor);
    DBEdit2->SetReadOnly(!valor2);
    DBEdit2->setCursor(valor2 ? Qt::IBeamCursor : Qt::ForbiddenCursor);
}

void TF_FiltroGlobal2::B_OKClick()
{
    // Comes before the modal result, so an exception raised while finishing the current row does
    // not close the dialog.
    Q_Criterio.CheckBrowseMode();
    SetModalResult(platform::ui::mrOk);
}

void TF_FiltroGlobal2::B_CancelaClick() { SetModalResult(platform::ui::mrCancel); }

// Cancel, a rejected criterion and an unreadable date each leave the SQL of MTable as it was and
// OK false; the list is touched only after Testa has succeeded. OK is set last, so a failing Open
// leaves it false too. lista_ points at MTable because MontaCriterio looks up its fields there.
void TF_FiltroGlobal2::Filtro(platform::db::Query& MTable)
{
    lista_ = &MTable;
    QStringList campos;
    for (int i = 0; i < MTable.FieldCount(); ++i)
        campos << MTable.Fields(i)->FieldName();
    DBComboBox1->SetItems(campos);
    CampoDefault = campos.value(0);
    ParametersValues.clear();
    // Types and values are copied out now, to be written back by name once the SQL text has been
    // replaced.
    for (int i = 0; i < MTable.Params().Count(); ++i) {
        const platform::db::Param* param = MTable.Params().Items(i);
        ParametersValues.push_back({param->Name(), param->DataType(), param->Value()});
    }
    QStringList linhas = MTable.SQL().Lines();

    if (!Q_Criterio.Active())
        Q_Criterio.Open();
    Q_Criterio.First();
    OK = false;
    if (ShowModal() != platform::ui::mrOk)
        return;
    Q_Criterio.CheckBrowseMode();

    // A marker on the very first line does not count.
    const auto ultima = [&linhas](const QString& marcador) {
        for (qsizetype i = linhas.size() - 1; i >= 1; --i)
            if (linhas.at(i).contains(marcador))
                return i;
        return qsizetype(-1);
    };
    const qsizetype where = ultima(korva::kClausulaWhere);
    const qsizetype orderBy = ultima(korva::kClausulaOrderBy);
    QStringList ordem;
    if (orderBy >= 0) {
        ordem = linhas.mid(orderBy);
        linhas = linhas.mid(0, orderBy);
    }
    // A WHERE marker found after the ORDER BY marker has already gone with ordem, hence the upper
    // bound.
    if (where >= 0 && where < linhas.size())
        linhas = linhas.mid(0, where);

    std::vector<ParametroCriterio> parametros;
    const QStringList criterio = MontaCriterio(parametros);
    linhas += criterio;
    // Tested without ordem, because Testa appends one more condition line, which has to stand
    // before any ORDER BY.
    if (!Testa(linhas, !criterio.isEmpty(), parametros)) {
        platform::ui::MessageDlg(QStringLiteral("Erro no Critério de Seleção!"), platform::ui::mtError,
                                 {platform::ui::mbOK});
        return;
    }
    MTable.Close();
    MTable.SQL().Assign(linhas + ordem);
    DevolveParametros(MTable, parametros);
    MTable.Open();
    OK = true;
}

// Stores the value under an unused name and returns the placeholder for the SQL, colon included.
// Counting starts from the number of parameters so far: if the list already has FILTRO_1, the
// first value becomes FILTRO_2; the second starts at 2, finds it taken and becomes FILTRO_3.
QString TF_FiltroGlobal2::NovoParametro(std::vector<ParametroCriterio>& parametros, const QVariant& valor,
                                        FieldType tipo)
{
    int numero = int(parametros.size());
    QString nome;
    // Names are compared without regard to case and against both sets, since DevolveParametros
    // binds by name: a shared name would give a parameter of the list the criterion's value.
    const auto usado = [this, &parametros](const QString& candidato) {
        for (const ParametroLista& p : ParametersValues)
            if (p.nome.compare(candidato, Qt::CaseInsensitive) == 0)
                return true;
        for (const ParametroCriterio& p : parametros)
            if (p.nome.compare(candidato, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    do
        nome = QStringLiteral("FILTRO_%1").arg(++numero);
    while (usado(nome));
    parametros.push_back({nome, valor, tipo});
    return u':' + nome;
}

// Without rows the result is empty, so Filtro removes the old clause and adds none. Typed values
// enter the SQL only as placeholders, their contents going to parametros. Rows are joined without
// parentheses, so SQL precedence holds: A OR B AND C means A OR (B AND C).
QStringList TF_FiltroGlobal2::MontaCriterio(std::vector<ParametroCriterio>& parametros)
{
    QStringList linhas;
    // A date column gets the parsed day at midnight as DateTime; anything else stays text, even
    // for a numeric column.
    const auto valorTipado = [&](const QString& texto, FieldType tipoCampo) {
        const QString valor = texto.trimmed();
        if (!CampoData(tipoCampo))
            return NovoParametro(parametros, valor, FieldType::String);
        QDate data;
        try {
            data = korva::StrToDate(valor);
        } catch (const korva::EConvertError&) {
            platform::ui::MessageDlg(QStringLiteral("Data Inválida!\n\rFormato válido : DD/MM/AAAA"),
                                     platform::ui::mtError, {platform::ui::mbOK});
            platform::Abort();
        }
        return NovoParametro(parametros, QDateTime(data, QTime(0, 0)), FieldType::DateTime);
    };
    const auto padrao = [&](const QString& texto) { return NovoParametro(parametros, texto, FieldType::String); };

    // Walking the rows moves the cursor of the table the user sees, so the controls are disabled
    // meanwhile and the bookmark brings the selected row back, on success and on failure alike.
    Q_Criterio.DisableControls();
    const platform::db::Bookmark marca = Q_Criterio.GetBookmark();
    try {
        Q_Criterio.First();
        bool primeira = true;
        while (!Q_Criterio.Eof()) {
            // The marker gets a line of its own so that the next Filtro can find the clause and
            // cut from there.
            if (primeira)
                linhas << korva::kClausulaWhere << QStringLiteral("WHERE ");
            const QString campo = Q_Criterio.FieldByName(kCampo)->AsString().trimmed();
            const Field* campoLista = lista_->FindField(campo);
            const FieldType tipo = campoLista ? campoLista->DataType() : FieldType::Unknown;
            const QString coluna = korva::ColunaSql(*lista_, campo);
            const QString operador = Q_Criterio.FieldByName(kOperador)->AsString();
            const QString valor1 = Q_Criterio.FieldByName(kValor1)->AsString().trimmed();
            const QString valor2 = Q_Criterio.FieldByName(kValor2)->AsString().trimmed();
            QString conector;
            // The first row's connector is ignored; after that, everything but OU counts as AND.
            if (!primeira)
                conector = Q_Criterio.FieldByName(kConector)->AsString() == QLatin1String("OU") ? QStringLiteral("OR")
                                                                                               : QStringLiteral("AND");
            // With abc typed, INICIADO binds abc%, FINALIZADO %abc and CONTENDO %abc%; the
            // wildcards sit in the bound value, not in the SQL.
            QString comparacao;
            if (operador == QLatin1String("IGUAL"))
                comparacao = coluna + QStringLiteral(" = ") + valorTipado(valor1, tipo);
            else if (operador == QLatin1String("DIFERENTE"))
                comparacao = coluna + QStringLiteral(" <> ") + valorTipado(valor1, tipo);
            else if (operador == QLatin1String("MAIOR"))
                comparacao = coluna + QStringLiteral(" > ") + valorTipado(valor1, tipo);
            else if (operador == QLatin1String("MAIOR IGUAL"))
                comparacao = coluna + QStringLiteral(" >= ") + valorTipado(valor1, tipo);
            else if (operador == QLatin1String("MENOR"))
                comparacao = coluna + QStringLiteral(" < ") + valorTipado(valor1, tipo);
            else if (operador == QLatin1String("MENOR IGUAL"))
                comparacao = coluna + QStringLiteral(" <= ") + valorTipado(valor1, tipo);
            // A pattern is text, compared with the column as text.
            else if (operador == QLatin1String("INICIADO"))
                comparacao = korva::ExpressaoTexto(tipo, coluna) + QStringLiteral(" LIKE ") + padrao(valor1 + u'%');
            else if (operador == QLatin1String("FINALIZADO"))
                comparacao = korva::ExpressaoTexto(tipo, coluna) + QStringLiteral(" LIKE ") + padrao(u'%' + valor1);
            else if (operador == QLatin1String("CONTENDO"))
                comparacao =
                    korva::ExpressaoTexto(tipo, coluna) + QStringLiteral(" LIKE ") + padrao(u'%' + valor1 + u'%');
            else if (operador == QLatin1String("ENTRE"))
                comparacao = coluna + QStringLiteral(" BETWEEN ") + valorTipado(valor1, tipo) + QStringLiteral(" AND ") +
                             valorTipado(valor2, tipo);
            else if (operador == QLatin1String("DENTRO")) {
                QStringList elementos = valor1.split(u',', Qt::SkipEmptyParts);
                // Empty pieces are skipped, so 1,,2 gives two placeholders. An empty VALOR1 would
                // give none, and IN () is not valid SQL, so one empty element stands in.
                if (elementos.isEmpty())
                    elementos << QString();
                QStringList marcadores;
                for (const QString& elemento : elementos)
                    marcadores << valorTipado(elemento, tipo);
                comparacao = coluna + QStringLiteral(" IN (") + marcadores.join(QStringLiteral(", ")) + u')';
            } else if (operador == QLatin1String("NULO"))
                comparacao = coluna + QStringLiteral(" IS NULL");
            else
                throw platform::Exception(QStringLiteral("Operador desconhecido: \"%1\".").arg(operador));
            linhas << conector + QStringLiteral("  ") + comparacao;
            primeira = false;
            Q_Criterio.Next();
        }
    } catch (...) {
        if (Q_Criterio.BookmarkValid(marca))
            Q_Criterio.GotoBookmark(marca);
        // Pairs with DisableControls before the exception goes on; without it the grid and boxes
        // would stay disabled after an unreadable date.
        Q_Criterio.EnableControls();
        throw;
    }
    if (Q_Criterio.BookmarkValid(marca))
        Q_Criterio.GotoBookmark(marca);
    Q_Criterio.EnableControls();
    return linhas;
}

// Tries the statement on a query of its own, so the open list is not disturbed. A std::exception
// only turns into false, its text being dropped; Filtro then shows one general message. The extra
// line continues the clause with AND when there are criterion rows and starts a clause otherwise.
bool TF_FiltroGlobal2::Testa(const QStringList& linhas, bool comCriterio,
                             const std::vector<ParametroCriterio>& parametros)
{
    QryTeste.SetDatabase(&korva::BancoCompartilhado());
    QryTeste.SQL().Assign(linhas + QStringList{comCriterio ? QStringLiteral("AND 1 = 0") : QStringLiteral("WHERE 1 = 0")});
    DevolveParametros(QryTeste, parametros);
    try {
        korva::TestaSomenteLeitura(QryTeste);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

// Must run after the SQL text is assigned, because it looks for each name among the query's
// current parameters. Names the text no longer has, such as those of a replaced criterion, are
// skipped.
void TF_FiltroGlobal2::DevolveParametros(platform::db::Query& query,
                                         const std::vector<ParametroCriterio>& parametros) const
{
    for (const ParametroLista& guardado : ParametersValues)
        if (platform::db::Param* param = query.Params().FindParam(guardado.nome)) {
            param->SetDataType(guardado.tipo);
            param->SetValue(guardado.valor);
        }
    for (const ParametroCriterio& criterio : parametros)
        if (platform::db::Param* param = query.Params().FindParam(criterio.nome)) {
            param->SetDataType(criterio.tipo);
            param->SetValue(criterio.valor);
        }
}
