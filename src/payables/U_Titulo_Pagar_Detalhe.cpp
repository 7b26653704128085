/*
 * Edits one title payable, on the list's own dataset, with tabs for its costs, payment modalities,
 * payments, attachments and invoices. The constructor binds controls and events once. Each show
 * then opens the dependent queries by the title's key and applies the state rules, whose order
 * decides which controls end up enabled. Exit rules check fields, fill in descriptions and work
 * out the net value. Saving goes through Grava or, in goods-return mode, Gravar. The close settles
 * pending edits and enables the fields again for the next title.
 */
#include "src/payables/U_Titulo_Pagar_Detalhe.h"

#include "src/payables/PrazoMinimoTitulo.h"

#include "platform/core/Exceptions.h"
#include "platform/db/SessaoPerdida.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBComboBox.h"
#include "platform/ui/data/DBDateEdit.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/DBMemo.h"
#include "platform/ui/data/DBRadioGroup.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/RotinasQuery.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/forms/AcoesJanela.h"
#include "src/foundation/forms/AlturaDaPaginaAtual.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/foundation/forms/C_PesquisaGlobal5.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/RotinasControles.h"
#include "src/foundation/forms/ToolBar.h"
#include "src/payables/HistoricoPagamentoTitulo.h"
#include "src/payables/PrazoMinimoTitulo.h"
#include "src/payables/RegrasCamposTitulo.h"
#include "src/payables/SQLDetalheTitulo.h"
#include "src/payables/U_Titulo_Pagar.h"
#include "src/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "src/records/payables/RegrasTituloPagar.h"
#include "src/records/payables/TituloPagar.h"

#include "ui_U_Titulo_Pagar_Detalhe.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <vector>

TF_Titulo_Pagar_Detalhe* F_Titulo_Pagar_Detalhe = nullptr;

using platform::Decimal;
using platform::db::DataSetState;
using platform::db::Query;
using namespace platform::ui;
using namespace korva::titulo_pagar;

namespace {

const korva::AcaoJanela kAcoesDetalhe[] = {
    {korva::Detalhe2, "b_parcela", nullptr, "G&erar Parcelas", "Gera as parcelas do título", {}, nullptr},
};

// Areas the rules switch as a whole.
const QStringList kConteineres{QStringLiteral("Panel_Cabecalho"), QStringLiteral("PageControl1"),
                               QStringLiteral("TabSheet1"),       QStringLiteral("TabSheet2"),
                               QStringLiteral("TabSheet4"),       QStringLiteral("TabSheet5")};

// What the close enables again: every field control the rules may disable.
const char* const kCamposDoFechamento[] = {
    "DBEdit13", "B_Local", "DBEdit20", "b_Empresa", "DBEdit15", "B_Especie", "DBEdit1", "DBEdit2", "b_Fornecedor",
    "DBEdit18", "B_Contrato", "dbdtDocumento", "b_Matricula", "DBEdit4", "b_indice", "DBEdit7", "dbMultaPerc",
    "dbMoraPerc", "DBEdit12", "DBEdit8", "DBEdit9", "DBEdit14", "DBEdit11", "DBEdit16", "DBEdit10", "b_Banco",
    "dbEdtTaxaBoleto", "DBDateEdit2", "DBDateEdit3", "DBDateEdit4", "edmObservacao", "edmObservacaoPagEletronico",
    "DBComboBox1", "VarezuDBCalcEdit4", "RG_Origem"};

// These take the display format of VALOR at each show, so the amounts of one title read alike.
const char* const kFormatoDoValor[] = {"MULTA",      "MORA_DIARIA",   "DESPESAS", "ABATIMENTO",
                                       "VALOR_PAGO", "VALOR_LIQUIDO", "DESCONTO", "DESCONTO_DIARIO"};

// Columns are added without clearing the ones there, so this runs once per grid, from the
// constructor. Captions go through fromUtf8 because they hold accented letters; the field names
// are plain ASCII.
void Colunas(DBGrid* grade, platform::db::DataSource* fonte,
             std::initializer_list<std::pair<const char*, const char*>> colunas)
{
    grade->SetDataSource(fonte);
    grade->SetReadOnly(true);
    grade->SetOptions(DBGrid::RowSelect | DBGrid::AlwaysShowSelection);
    for (const auto& [campo, titulo] : colunas) {
        GridColumn* coluna = grade->Columns().Add();
        coluna->SetFieldName(QLatin1String(campo));
        coluna->Title().SetCaption(QString::fromUtf8(titulo));
    }
}

// Blanks count as empty, so a field holding only spaces is treated as not filled in.
bool Vazio(const QString& texto) { return texto.trimmed().isEmpty(); }

}  // namespace

TF_Titulo_Pagar_Detalhe::TF_Titulo_Pagar_Detalhe(TF_Titulo_Pagar& Lista, QObject* owner)
    : TF_DetailGrid2(owner), lista_(Lista), ui_(std::make_unique<Ui::TF_Titulo_Pagar_Detalhe>())
{
    SetName(QStringLiteral("F_Titulo_Pagar_Detalhe"));
    SetCaption(QStringLiteral("Título Pagar Detalhe"));
    resize(980, 680);
    F_Titulo_Pagar_Detalhe = this;

    // The toolbar comes first: BotaoDaBarra looks for b_parcela on it, and LigaMenus compares the
    // grids' keys with the shortcuts the window has by then.
    korva::MontaAcoes(*this, *this, korva::Detalhe2, ToolBar1, nullptr, kAcoesDetalhe, int(std::size(kAcoesDetalhe)));
    b_parcela = korva::BotaoDaBarra(*ToolBar1, "b_parcela");

    MontaCorpo(*this, *ui_);
    RG_Origem = ui_->RG_Origem;
    PageControl1 = ui_->PageControl1;
    // The tall Documento page would make the short ones (the modality's
    // buttons under its grid) scroll.
    korva::AlturaDaPaginaAtual(*PageControl1);
    Panel_Cabecalho = ui_->Panel_Cabecalho;
    DBEdit1 = ui_->DBEdit1;
    DBEdit2 = ui_->DBEdit2;
    DBEdit4 = ui_->DBEdit4;
    DBEdit7 = ui_->DBEdit7;
    DBEdit8 = ui_->DBEdit8;
    DBEdit9 = ui_->DBEdit9;
    DBEdit12 = ui_->DBEdit12;
    DBEdit13 = ui_->DBEdit13;
    DBEdit15 = ui_->DBEdit15;
    DBEdit16 = ui_->DBEdit16;
    DBEdit20 = ui_->DBEdit20;
    dbMultaPerc = ui_->dbMultaPerc;
    dbMoraPerc = ui_->dbMoraPerc;
    dbEdtTaxaBoleto = ui_->dbEdtTaxaBoleto;
    VarezuDBCalcEdit4 = ui_->VarezuDBCalcEdit4;
    DBComboBox1 = ui_->DBComboBox1;
    DBDateEdit1 = ui_->DBDateEdit1;
    DBDateEdit2 = ui_->DBDateEdit2;
    DBDateEdit3 = ui_->DBDateEdit3;
    DBDateEdit4 = ui_->DBDateEdit4;
    edmObservacao = ui_->edmObservacao;
    edmObservacaoPagEletronico = ui_->edmObservacaoPagEletronico;

    DS_Titulo.SetDataSet(&lista_.Q_TituloPagar);
    DBComboBox1->SetItems({QStringLiteral("%"), QStringLiteral("$")});
    QList<DBRadioGroup::Item> itens;
    // The choice of origins depends on the configuration, so code that looks for an origin must go
    // by its code and not by a fixed position.
    for (const ItemOrigem& item : ItensOrigem(korva::RetornaConfig(QStringLiteral("utiliza_academico")).toInt() == 1))
        itens << DBRadioGroup::Item{item.caption, item.codigo};
    RG_Origem->SetItems(itens);
    // Runs after SetItems, since the button is looked up among the items by its code. An advance
    // can be shown as the origin of a title but not picked by hand.
    HabilitaOrigem(QStringLiteral("A"), false);

    PreparaDatasets();
    VinculaCampos();
    LigaSaidas();
    LigaComplementos();
    LigaModalidades();
    LigaMenus();
    // Left to the end: from here on the title's rules may call this window, so its controls and
    // queries must already be there.
    lista_.Regras.SetDetalhe(this);
    MainTable = &lista_.Q_TituloPagar;
}

TF_Titulo_Pagar_Detalhe::~TF_Titulo_Pagar_Detalhe()
{
    // Regras belongs to the list and goes on living after this window; without this it would keep
    // a pointer to a window that is gone.
    lista_.Regras.SetDetalhe(nullptr);
    if (F_Titulo_Pagar_Detalhe == this)
        F_Titulo_Pagar_Detalhe = nullptr;
}

// Const, yet it returns a query that can be changed: the dataset belongs to the list, and this
// window only refers to it.
Query& TF_Titulo_Pagar_Detalhe::Titulo() const { return lista_.Q_TituloPagar; }

// True while the row is being changed or inserted. Exit rules such as DBEdit1's test it before
// they write, since the focus also moves through the fields of a title that is only being viewed.
bool TF_Titulo_Pagar_Detalhe::Editado() const
{
    return Titulo().State() == DataSetState::Edit || Titulo().State() == DataSetState::Insert;
}

// --- datasets ------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::PreparaDatasets()
{
    // A query added to this window must join this list too, or it has no database when it is
    // opened.
    for (Query* q : {&Q_Cotacao, &Q_ValorAtualizado, &Q_Custo_Titulo_Pagar, &Q_Titulo_Modalidade, &Q_Total_Modalidade,
                     &Q_Baixa, &Q_HistoricoOcorrencia, &Q_TituloPagarAnexos, &Q_NotaEntrada, &Q_TipoBaixa, &Q_Total,
                     &Q_TitulosAdiantamento, &Q_HistoricoCancelamentoPagFor, &Q_HistoricoCancelamento, &Q_Conversao,
                     &Q_ConversaoOrigem, &Q_ConversaoDestino})
        q->SetDatabase(&Data_Base());

    Q_Cotacao.SQL().SetText(korva::titulo_pagar::SQLCotacao());
    Q_ValorAtualizado.SQL().SetText(korva::titulo_pagar::SQLValorAtualizado());
    Q_Custo_Titulo_Pagar.SQL().SetText(korva::titulo_pagar::SQLCustoTituloPagar());
    Q_Titulo_Modalidade.SQL().SetText(korva::titulo_pagar::SQLTituloModalidade());
    Q_Total_Modalidade.SQL().SetText(korva::titulo_pagar::SQLTotalModalidade());
    Q_Baixa.SQL().SetText(korva::titulo_pagar::SQLHistoricoPagamento());
    Q_HistoricoOcorrencia.SQL().SetText(korva::titulo_pagar::SQLHistoricoOcorrencia());
    Q_TituloPagarAnexos.SQL().SetText(korva::titulo_pagar::SQLTituloPagarAnexos());
    Q_NotaEntrada.SQL().SetText(korva::titulo_pagar::SQLNotaEntrada());
    Q_TipoBaixa.SQL().SetText(korva::titulo_pagar::SQLTipoBaixa());
    Q_Total.SQL().SetText(korva::titulo_pagar::SQLTotal());
    Q_Total.AfterOpen = [](platform::db::DataSet& d) {
        for (const char* nome : {"VALOR_ADIANTAMENTO", "T_COMPENSADO", "T_RESARCIDO", "SALDO"})
            d.FieldByName(QLatin1String(nome))->DisplayFormat = QStringLiteral("##,###,##0.00");
    };
    Q_NotaEntrada.AfterOpen = [](platform::db::DataSet& d) {
        for (const char* nome : {"VALOR_TOTAL", "VALOR_PAGO", "VALOR_ADIANTAMENTO"})
            d.FieldByName(QLatin1String(nome))->DisplayFormat = QStringLiteral(",0.00");
    };
    Q_TitulosAdiantamento.SQL().SetText(korva::titulo_pagar::SQLTitulosAdiantamento());
    Q_HistoricoCancelamentoPagFor.SQL().SetText(korva::titulo_pagar::SQLHistoricoCancelamentoPagFor());
    Q_HistoricoCancelamento.SQL().SetText(korva::titulo_pagar::SQLHistoricoCancelamento());
    Q_Conversao.SQL().SetText(korva::titulo_pagar::SQLConversao());
    Q_ConversaoOrigem.SQL().SetText(korva::titulo_pagar::SQLConversaoOrigem());
    Q_ConversaoDestino.SQL().SetText(korva::titulo_pagar::SQLConversaoDestino());
}

void TF_Titulo_Pagar_Detalhe::VinculaCampos()
{
    // Every data control names its field in the layout.
    for (QWidget* controle : findChildren<QWidget*>()) {
        // A control without the property is passed over. To bind a new control, naming its field
        // in the layout is enough, provided its class is one of the five tested below; another
        // class would stay unbound without any error.
        const QString campo = controle->property("campo").toString();
        if (campo.isEmpty())
            continue;
        if (auto* edit = qobject_cast<DBEdit*>(controle)) {
            edit->SetDataSource(&DS_Titulo);
            edit->SetDataField(campo);
        } else if (auto* data = qobject_cast<DBDateEdit*>(controle)) {
            data->SetDataSource(&DS_Titulo);
            data->SetDataField(campo);
        } else if (auto* memo = qobject_cast<DBMemo*>(controle)) {
            memo->SetDataSource(&DS_Titulo);
            memo->SetDataField(campo);
        } else if (auto* combo = qobject_cast<DBComboBox*>(controle)) {
            combo->SetDataSource(&DS_Titulo);
            combo->SetDataField(campo);
        } else if (auto* grupo = qobject_cast<DBRadioGroup*>(controle)) {
            grupo->SetDataSource(&DS_Titulo);
            grupo->SetDataField(campo);
        }
    }
    // The third column is titled by the chart of accounts at each show.
    Colunas(ui_->GridCusto, &DS_Custo, {{"VALOR", "Valor"}, {"DESCRICAO_OBJETO_CUSTO", "Objeto Custo"},
                                        {"DESCRICAO_EMPENHO", "Empenho"}});
    Colunas(ui_->GridModalidade, &DS_Modalidade,
            {{"CODIGO_BANCO", "Banco"}, {"MODALIDADE_PAGAMENTO", "Modalidade"}, {"VALOR", "Valor"},
             {"CODIGO_BANCO_FORNECEDOR", "Banco Fornecedor"}, {"CODIGO_AGENCIA_FORNECEDOR", "Agencia Fornecedor"},
             {"DIGITO_AGENCIA_FORNECEDOR", "Dígito"}});
    Colunas(ui_->GridBaixa, &DS_Baixa,
            {{"CONC", "Conc."}, {"DATA", "Data"}, {"TIPO", "Tipo"}, {"MOEDA", "Moeda"}, {"VALOR_BRUTO", "Bruto"},
             {"ACRESCIMOS", "Acréscimos"}, {"DESCONTOS", "Descontos"}, {"VALOR_LIQUIDO", "Líquido"},
             {"COTACAO", "Cotação"}, {"BANCO", "Banco"}, {"AGENCIA", "Agência"}, {"CONTA", "Conta"},
             {"SITUACAO", "Situação"}, {"DOCUMENTO", "Documento"}, {"OBSERVACAO", "Observações"},
             {"USUARIO", "Usuário"}, {"DATA_CRIACAO", "Data Criação"}});
    Colunas(ui_->GridOcorrencia, &DS_Ocorrencia,
            {{"ID_HISTORICO_OCORRENCIA", "Id"}, {"DATA", "Data"}, {"USUARIO", "Usuário"},
             {"CODIGO_OCORRENCIA", "Ocorrência"}, {"DESCRICAO", "Descrição"}, {"COMPLEMENTO", "Complemento"},
             {"OBSERVACAO_MOSTRAR", "Observação"}});
    Colunas(ui_->GridAnexos, &DS_Anexos, {{"DESCRICAO", "Descrição"}, {"NOME_ARQUIVO", "Arquivo"}});
    Colunas(ui_->GridNotaEntrada, &DS_NotaEntrada,
            {{"NOTA_ENTRADA", "Nota Entrada"}, {"ESPECIE", "Espécie"}, {"SERIE", "Série"},
             {"DATA_ENTRADA", "Data Entrada"}, {"DATA_EMISSAO", "Data Emissão"}, {"CATEGORIA", "Categoria"},
             {"VALOR_TOTAL", "Valor Total"}, {"VALOR_PAGO", "Valor Pago"}, {"VALOR_ADIANTAMENTO", "Valor Adiantamento"},
             {"ORDEM_COMPRA", "Ordem Compra"}});
    Colunas(ui_->GridCompensacao, &DS_Total,
            {{"VALOR_ADIANTAMENTO", "Valor Título"}, {"T_COMPENSADO", "Compensado"}, {"T_RESARCIDO", "Ressarcido"},
             {"SALDO", "Saldo"}});
    Colunas(ui_->GridTipoBaixa, &DS_TipoBaixa,
            {{"SEQUENCIAL_TITULO_PAGAR", "Chave"}, {"NUMERO_TITULO", "Número"}, {"RAZAO_SOCIAL", "Fornecedor"},
             {"DATA_BAIXA", "Data Baixa"}, {"VALOR_PAGO", "Valor Pago"}});
    Colunas(ui_->GridCancelamentoPagFor, &DS_CancelamentoPagFor,
            {{"SEQUENCIAL_PAGAMENTO", "Pagamento"}, {"NUMERO_PAGAMENTO", "Número"},
             {"MODALIDADE_PAGAMENTO", "Modalidade"}, {"DATA_PAGAMENTO", "Data Pagamento"}, {"RETORNO", "Retorno"},
             {"USUARIO_CANCELAMENTO", "Usuário"}, {"DATA_CANCELAMENTO", "Cancelamento"}, {"DATA_BAIXA", "Baixa"}});
    // Both sides of a conversion show the same columns, so the two grids are built in one loop and
    // differ in their source alone.
    for (auto [grade, fonte] : {std::pair{ui_->GridConversaoOrigem, &DS_ConversaoOrigem},
                                std::pair{ui_->GridConversaoDestino, &DS_ConversaoDestino}})
        Colunas(grade, fonte,
                {{"CODIGO_EMPRESA_LOCAL", "Local"}, {"CODIGO_EMPRESA", "Empresa"}, {"SEQUENCIAL_TITULO_PAGAR", "Chave"},
                 {"CODIGO_ESPECIE", "Esp"}, {"NUMERO_TITULO", "Número Título"}, {"DATA_EMISSAO", "Emissão"},
                 {"DATA_VENCIMENTO", "Vencimento"}, {"VALOR", "Valor"}, {"SEQUENCIAL_CONVERSAO", "Conversão"},
                 {"DATA", "Data"}});
    // The title on screen in navy bold among the conversion's titles.
    for (DBGrid* grade : {ui_->GridConversaoOrigem, ui_->GridConversaoDestino})
        grade->OnDrawColumnCell = [this](const GridCell& celula, CellStyle& estilo) {
            // The selected row of the grid with the focus is drawn in white, whichever title it
            // is, and the early return leaves its font as it was.
            if (celula.Selected && celula.GridFocused) {
                estilo.Foreground = Qt::white;
                return;
            }
            // The keys are compared as text, the form FieldText gives. Active is tested first, so
            // with a closed title query no field is read and no row is marked.
            const bool doTitulo = Titulo().Active()
                                  && celula.FieldText(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
                                         == Titulo().FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsString();
            estilo.Foreground = doTitulo ? QColor(Qt::darkBlue) : QColor(Qt::black);
            estilo.Font.setBold(doTitulo);
        };
    Colunas(ui_->GridTitulosAdiantamento, &DS_TitulosAdiantamento,
            {{"SEQUENCIAL_TITULO_PAGAR", "Chave"}, {"NUMERO_TITULO", "Número"}, {"VALOR", "Valor"},
             {"DATA_BAIXA", "Data Baixa"}, {"RAZAO_SOCIAL", "Fornecedor"}, {"VALOR_PAGO", "Valor Pago"}});
    Colunas(ui_->GridCancelamentoBaixa, &DS_CancelamentoBaixa,
            {{"DATA_CRIACAO", "Cancelamento"}, {"USUARIO", "Usuário"}, {"DATA", "Baixa"}, {"VALOR", "Valor"}});
}

// --- exit rules of the fields --------------------------------------------------------------

// A rule that refuses keeps the focus on its control.
void TF_Titulo_Pagar_Detalhe::SaidaComFoco(QWidget* controle, const std::function<void()>& regra)
{
    // Catches everything, including the silent Abort a rule raises after its own message. The
    // exception goes on after the focus is set, so the rest of the calling exit rule does not run:
    // a refused company in DBEdit20 never gets its name looked up.
    try {
        regra();
    } catch (...) {
        // A disabled or hidden control cannot take the focus, as when an exit rule is called from
        // code and not by the user.
        if (controle->isEnabled() && controle->isVisible())
            controle->setFocus(Qt::OtherFocusReason);
        throw;
    }
}

void TF_Titulo_Pagar_Detalhe::LigaSaidas()
{
    // Looks the field up at each use and is copied into the handlers, so none of them holds a
    // field pointer across a reopening of the query.
    auto campo = [this](const char* nome) { return Titulo().FieldByName(QLatin1String(nome)); };

    DBEdit1->OnExit = [this, campo] {
        if (!Editado())
            return;
        const QString normalizado = korva::registros::pagar::NormalizaNumeroTitulo(DBEdit1->text());
        // Written only when the normalized number differs, so merely passing through the field
        // does not touch the row.
        if (normalizado != campo("NUMERO_TITULO")->AsString())
            campo("NUMERO_TITULO")->SetAsString(normalizado);
    };
    DBEdit2->OnExit = [this] { SaidaComFoco(DBEdit2, [this] { VerificaFornecedor(Titulo()); }); };
    DBEdit20->OnExit = [this, campo] {
        if (Vazio(DBEdit20->text()) || !Editado())
            return;
        // A refusal throws here, so neither the collection place nor the company name below is
        // filled for a company the user may not use.
        SaidaComFoco(DBEdit20, [this] { VerificaEmpresaPermitida(DBEdit20->text()); });
        // The collection place may depend on the company just typed, and this call can also lock
        // or free DBEdit13.
        CarregaEmpresaLocal();
        campo("RAZAO_SOCIAL_EMPRESA")
            ->SetValue(korva::RetornaValorCampo(QStringLiteral("KORVA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                                QStringLiteral("CODIGO_EMPRESA"), {}, campo("CODIGO_EMPRESA")->Value()));
    };
    DBEdit13->OnExit = [this, campo] {
        if (Vazio(DBEdit13->text()) || !Editado())
            return;
        SaidaComFoco(DBEdit13, [this] { VerificaEmpresaPermitida(DBEdit13->text()); });
        campo("RAZAO_SOCIAL_LOCAL")
            ->SetValue(korva::RetornaValorCampo(QStringLiteral("KORVA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                                QStringLiteral("CODIGO_EMPRESA"), {},
                                                campo("CODIGO_EMPRESA_LOCAL")->Value()));
    };
    DBEdit15->OnExit = [this, campo] {
        if (!Editado())
            return;
        // Stays invalid in two cases, an empty code, which skips the query, and a code with no
        // link to the user. Both are refused below in the same way.
        QVariant descricao;
        if (!Vazio(DBEdit15->text()))
            descricao = korva::sql::Valor(QStringLiteral(R"SQL(SELECT /*PRG #4044*/ e.descricao
  FROM korva_fin.especie_titulo e
  JOIN korva_fin.especie_titulo_usuario u ON u.id_especie_titulo = e.sequencial_especie_titulo
 WHERE e.codigo_especie = :codigo_especie AND u.usuario = upper(trim(:usuario)))SQL"),
                                          {{"codigo_especie", DBEdit15->text().trimmed()},
                                           {"usuario", korva::RetornaUsuario()}});
        if (!descricao.isValid()) {
            MessageDlg(QStringLiteral("Espécie de título não permitida para o usuário! Por favor, verifique!"),
                       mtInformation, {mbOK});
            // Text, code and description are cleared together before the abort, so no description
            // is left beside an empty code.
            DBEdit15->clear();
            campo("CODIGO_ESPECIE")->Clear();
            campo("DESCRICAO_ESPECIE_TITULO")->Clear();
            platform::Abort();
        }
        campo("DESCRICAO_ESPECIE_TITULO")->SetValue(descricao);
    };
    DBEdit4->OnExit = [this, campo] {
        if (Editado()) {
            if (!Vazio(DBEdit4->text()))
                campo("DESCRICAO_INDICE")
                    ->SetValue(korva::RetornaValorCampo(QStringLiteral("KORVA_FIN.INDICE"), QStringLiteral("DESCRICAO"),
                                                        QStringLiteral("CODIGO_INDICE"), {},
                                                        campo("CODIGO_INDICE")->Value()));
            else {
                MessageDlg(QStringLiteral("Moeda Inválida"), mtWarning, {mbOK});
                // There is no abort here: the message returns the focus, but the formats and
                // currency panels below are still brought up to date.
                DBEdit4->setFocus(Qt::OtherFocusReason);
            }
            for (const char* nome : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO"})
                campo(nome)->DisplayFormat = campo("VALOR")->DisplayFormat;
        }
        FechamentoECotacao();
        PaineisPorMoeda();
        // FechamentoECotacao has just decided whether this label shows, so it must run first; a
        // hidden label saves the query. The text joins the current date and the rate with three
        // decimals, so a rate of 5.1234 ends in 5.123.
        if (ui_->DBText45->isVisible())
            campo("COTACAO_DIA")->SetValue(korva::sql::Valor(
                QStringLiteral("SELECT /*PRG #4044*/ to_char(CAST(korva.agora() AS date), 'DD/MM/YYYY') || ' - ' || "
                               "to_char(korva_fin.valor_indice(:codigo_indice, CAST(korva.agora() AS date)), "
                               "'FM9990D000') AS cotacao_dia"),
                {{"codigo_indice", campo("CODIGO_INDICE")->Value()}}));
    };
    ui_->DBEdit10->OnExit = [this, campo] {
        if (Vazio(ui_->DBEdit10->text()) || !Editado())
            return;
        campo("NOME_BANCO")->SetValue(korva::RetornaValorCampo(QStringLiteral("KORVA_FIN.BANCO"), QStringLiteral("NOME"),
                                                               QStringLiteral("CODIGO_BANCO"), {},
                                                               campo("CODIGO_BANCO")->Value()));
    };
    DBDateEdit2->OnExit = [this, campo] {
        // Fills the due date from the original one only while it is empty and its editor is
        // enabled; a due date already typed is kept.
        if (DBDateEdit3->isEnabled() && campo("DATA_VENCIMENTO")->IsNull() && !campo("DATA_VENCIMENTO_ORIGINAL")->IsNull()
            && Editado())
            campo("DATA_VENCIMENTO")->SetValue(campo("DATA_VENCIMENTO_ORIGINAL")->Value());
    };
    // Clears a discount limit later than the due date. Equal dates pass: with the due date on the
    // 10th, a limit on the 10th stays and one on the 11th is cleared. When either date is missing
    // there is nothing to compare.
    auto descontoAposVencimento = [this, campo] {
        const QDate vencimento = campo("DATA_VENCIMENTO")->AsDateTime().date();
        const QDate desconto = campo("DATA_DESCONTO")->AsDateTime().date();
        if (!vencimento.isValid() || !desconto.isValid() || vencimento >= desconto)
            return;
        MessageDlg(QStringLiteral("ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento "
                                  "do Título!"),
                   mtInformation, {mbOK});
        campo("DATA_DESCONTO")->Clear();
        // The editor may be disabled or on a hidden tab, because this check also runs from the
        // exit of other fields.
        if (DBDateEdit4->isEnabled() && DBDateEdit4->isVisible())
            DBDateEdit4->setFocus(Qt::OtherFocusReason);
    };
    DBDateEdit3->OnExit = [this, campo, descontoAposVencimento] {
        if (!Editado())
            return;
        // While the title is edited, the focus cannot leave this field without a due date. The
        // abort also skips the discount check, which has nothing to compare with until there is
        // one.
        if (campo("DATA_VENCIMENTO")->IsNull()) {
            MessageDlg(QStringLiteral("Atenção! Informe a data de vencimento! "), mtInformation, {mbOK});
            DBDateEdit3->setFocus(Qt::OtherFocusReason);
            platform::Abort();
        }
        descontoAposVencimento();
    };
    // The check goes first because it may clear the discount limit, and the net value is then
    // worked out from the row as the check left it.
    auto descontoEValor = [this, descontoAposVencimento] {
        descontoAposVencimento();
        Calcula_Valor_Liquido();
    };
    DBDateEdit4->OnExit = descontoEValor;
    DBEdit8->OnExit = descontoEValor;
    // The percentage is applied before the net value is worked out; in the other order the net
    // value would still rest on the old figures. The exit rules of dbMoraPerc, DBEdit12 and
    // DBEdit16 keep the same order.
    dbMultaPerc->OnExit = [this] {
        AplicaPercentualMulta(Titulo());
        Calcula_Valor_Liquido();
    };
    dbMoraPerc->OnExit = [this] {
        AplicaPercentualMora(Titulo());
        Calcula_Valor_Liquido();
    };
    DBEdit12->OnExit = [this] {
        AplicaValorJuros(Titulo());
        Calcula_Valor_Liquido();
    };
    DBEdit9->OnExit = [this] { Calcula_Valor_Liquido(); };
    DBEdit16->OnExit = [this] {
        AplicaDescontoDiario(Titulo());
        Calcula_Valor_Liquido();
    };
    // Shared by the discount amount, which passes true, and its type box, which passes false. With
    // a discount the focus goes from the amount to the type and from the type to the limit date;
    // without one it skips to DBEdit16.
    auto desconto = [this](bool focaTipo) {
        if (!Editado())
            return;
        const bool comDesconto = AplicaDesconto(Titulo());
        DBDateEdit4->setEnabled(comDesconto);
        // The type box is switched from the amount alone; when the rule runs from the box itself,
        // the box is left as it is.
        if (focaTipo) {
            DBComboBox1->setEnabled(comDesconto);
            Colore(QStringLiteral("DBComboBox1"), comDesconto);
        }
        if (comDesconto)
            (focaTipo ? static_cast<QWidget*>(DBComboBox1) : DBDateEdit4)->setFocus(Qt::OtherFocusReason);
        else
            DBEdit16->setFocus(Qt::OtherFocusReason);
        Calcula_Valor_Liquido();
    };
    VarezuDBCalcEdit4->OnExit = [desconto] { desconto(true); };
    DBComboBox1->OnExit = [desconto] { desconto(false); };
    dbEdtTaxaBoleto->OnExit = [this, campo] {
        if (Editado() && !campo("TAXA_BOLETO")->AsDecimal().IsZero())
            Calcula_Valor_Liquido();
    };
    ui_->DBEdit18->OnExit = [this, campo] {
        // The contract is checked against the supplier for origin T alone. An empty contract
        // passes, since the field is optional here.
        if (RG_Origem->Value() != QLatin1String("T") || Vazio(ui_->DBEdit18->text()))
            return;
        SaidaComFoco(ui_->DBEdit18, [campo] {
            if (!ContratoDoFornecedor(campo("ID_CONTRATO")->Value(), campo("CODIGO_FORNECEDOR")->Value())) {
                MessageDlg(kContratoDeOutroFornecedor, mtWarning, {mbOK});
                platform::Abort();
            }
        });
    };
    // The value and the exchange-closing rate share their rule.
    const auto saidaValor = [this, campo] {
        // Both percentages are taken again because their base, the title's value, may have just
        // changed. This part also runs for a title in edit; the currency figures below are for a
        // new one.
        AplicaPercentualMulta(Titulo());
        AplicaPercentualMora(Titulo());
        // Leaves a title already stored with the currency figures it has.
        if (Titulo().State() != DataSetState::Insert)
            return;
        Q_Cotacao.Close();
        Q_Cotacao.ParamByName(QStringLiteral("ORIGEM"))->SetAsString(RG_Origem->Value());
        Q_Cotacao.ParamByName(QStringLiteral("VALOR"))->SetValue(campo("VALOR_CAMBIO")->Value());
        // The parameter named HOJE receives the issue date, so the query works from that day and
        // not from the current one.
        Q_Cotacao.ParamByName(QStringLiteral("HOJE"))->SetValue(campo("DATA_EMISSAO")->AsDateTime().date());
        Q_Cotacao.ParamByName(QStringLiteral("CODIGO_INDICE"))->SetValue(campo("CODIGO_INDICE")->Value());
        Q_Cotacao.Open();
        FigurasMoedaNovoTitulo(Titulo(), RetornaCotacaoIndice(campo("CODIGO_INDICE")->Value()),
                               Q_Cotacao.FieldByName("VALOR_CAMBIO")->Value(),
                               Q_Cotacao.FieldByName("COTACAO_HOJE")->Value());
    };
    DBEdit7->OnExit = [this, saidaValor] {
        // An invoice's title takes the invoice's distribution of its new value.
        GeraCustoTituloPagar();
        saidaValor();
    };
    ui_->DBEdit3->OnExit = saidaValor;
    RG_Origem->OnClick = [this] { RG_OrigemClick(); };
    RG_Origem->OnChange = [this] { AbaNotaPorOrigem(); };
    // RG_OrigemEnter notes the selected origin, so that RG_OrigemClick can go back to it if the
    // user refuses the change. Returning false lets the control handle the focus event as well.
    OnEvent(RG_Origem, QEvent::FocusIn, [this](QEvent&) {
        RG_OrigemEnter();
        return false;
    });
    OnEvent(RG_Origem, QEvent::FocusOut, [this](QEvent&) {
        RG_OrigemExit();
        return false;
    });
    ui_->edtFavorecido->OnExit = [this] {
        SaidaComFoco(ui_->edtFavorecido, [this] {
            // The check returns the payee's person type: J gives the label CNPJ, another type CPF,
            // and an empty answer leaves the label as it was.
            const QString tipo = VerificaFavorecido(Titulo());
            if (!tipo.isEmpty())
                ui_->lblCNPJFavorecido->setText(tipo == QLatin1String("J") ? QStringLiteral("CNPJ")
                                                                           : QStringLiteral("CPF"));
        });
    };
    const auto trocaDeAba = [this] { PageControl1Change(); };
    On(PageControl1, &QTabWidget::currentChanged, trocaDeAba);
    LigaPesquisas();
}

// --- lookups ---------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::LigaPesquisas()
{
    // Shared by the lookups of the collection place and of the company; both offer just the
    // companies listed as permitted.
    const QString empresas = QStringLiteral(R"SQL(SELECT /*PRG #4044*/ e.codigo_empresa AS "Código Empresa", e.razao_social AS "Razão Social"
  FROM korva_fis.empresa e
 WHERE e.codigo_empresa IN (SELECT p.codigo_empresa FROM korva.empresas_permitidas p))SQL");
    // The chosen value goes into the row; then the edit's exit rule runs.
    auto escolhe = [this](DBEdit* edit, const char* campo, const QVariant& valor) {
        // A lookup closed without a choice gives an invalid value; the row and its descriptions
        // then stay as they were.
        if (!valor.isValid() || !Editado())
            return;
        Titulo().FieldByName(QLatin1String(campo))->SetValue(valor);
        // Tested because some edits, such as dbdtDocumento, are given no exit rule in LigaSaidas.
        if (edit->OnExit)
            edit->OnExit();
    };
    // Ties one edit to one lookup. F3 in the edit clicks the button and does not call the lookup
    // itself, so a rule that disables the button blocks both ways in; other keys return false and
    // go on to the edit.
    auto liga = [this](DBEdit* edit, QToolButton* botao, std::function<void()> pesquisa) {
        On(botao, &QToolButton::clicked, pesquisa);
        OnEvent(edit, QEvent::KeyPress, [botao](QEvent& evento) {
            if (static_cast<QKeyEvent&>(evento).key() != Qt::Key_F3 || !botao->isEnabled())
                return false;
            botao->click();
            return true;
        });
    };
    // Captured by copy, since the handler runs long after this method has returned and its local
    // empresas and escolhe are gone.
    liga(DBEdit13, ui_->B_Local, [=, this] {
        escolhe(DBEdit13, "CODIGO_EMPRESA_LOCAL", F_PesquisaGlobal5->Open(empresas, 1, 1, 0, pgSingle, {}));
    });
    liga(DBEdit20, ui_->b_Empresa, [=, this] {
        escolhe(DBEdit20, "CODIGO_EMPRESA", F_PesquisaGlobal5->Open(empresas, 1, 1, 0, pgSingle, {}));
    });
    // The first number after the query names the column that comes back, counted from 1. Here it
    // is 2, the supplier's code, because the name is the first column; a change in the column
    // order must change the number too.
    liga(DBEdit2, ui_->b_Fornecedor, [=, this] {
        escolhe(DBEdit2, "CODIGO_FORNECEDOR",
                F_PesquisaGlobal5->Open(QStringLiteral(R"SQL(SELECT /*PRG #4044*/ f.razao_social AS "Nome", f.codigo_fornecedor AS "Código",
       f.cgc AS "CNPJ", f.nome_fantasia AS "Nome Fantasia"
  FROM korva_mat.fornecedor f
 WHERE f.situacao = 'A' AND EXISTS (SELECT 1 FROM korva_ven.entidade e WHERE e.id_entidade = f.id_entidade))SQL"),
                                        2, 1, 0, pgSingle, {}));
    });
    liga(DBEdit15, ui_->B_Especie, [=, this] {
        // F_PesquisaGlobal is shared between lookups, so text, result column and word search are
        // set before each opening; otherwise the settings of the previous lookup would still
        // apply.
        F_PesquisaGlobal->Query.SQL().SetText(QStringLiteral(R"SQL(SELECT /*PRG #4044*/ e.descricao AS "Descrição", e.codigo_especie AS "Código"
  FROM korva_fin.especie_titulo e
 WHERE e.sequencial_especie_titulo IN (SELECT u.id_especie_titulo FROM korva_fin.especie_titulo_usuario u
                                        WHERE u.usuario = upper(trim(:usuario)))
 ORDER BY e.descricao)SQL"));
        F_PesquisaGlobal->Query.ParamByName(QStringLiteral("usuario"))->SetAsString(korva::RetornaUsuario());
        F_PesquisaGlobal->ResultField = 2;
        F_PesquisaGlobal->WordSearch = false;
        escolhe(DBEdit15, "CODIGO_ESPECIE", F_PesquisaGlobal->Open());
    });
    // Gives the value and not the field, unlike the campo of LigaSaidas. It is read when the
    // button is clicked, so a lookup filters by the supplier or company the row has at that
    // moment.
    auto campo = [this](const char* nome) { return Titulo().FieldByName(QLatin1String(nome))->Value(); };
    liga(ui_->DBEdit18, ui_->B_Contrato, [=, this] {
        // A contract with no supplier of its own is offered to every supplier, with the supplier
        // of its type in the column; one that names a supplier is offered to that supplier alone.
        escolhe(ui_->DBEdit18, "ID_CONTRATO",
                F_PesquisaGlobal5->Open(QStringLiteral(R"SQL(SELECT /*PRG #4044*/ c.codigo_empresa AS "Empresa", c.id_contrato AS "Contrato",
       coalesce(c.codigo_fornecedor, t.codigo_fornecedor_tit) AS "Fornecedor", c.data_emissao AS "Emissão",
       c.data_vencimento AS "Vencimento", c.valor AS "Valor"
  FROM korva_fin.contrato c
  JOIN korva_fin.tipo_contrato t ON t.id_tipo_contrato = c.id_tipo_contrato
 WHERE t.tipo IN ('FO', 'DP', 'CG')
   AND EXISTS (SELECT 1 FROM korva_mat.fornecedor f
                WHERE f.codigo_fornecedor = coalesce(c.codigo_fornecedor, t.codigo_fornecedor_tit))
   AND (c.codigo_fornecedor IS NULL OR c.codigo_fornecedor = :fornecedor)
 ORDER BY c.id_contrato)SQL"),
                                        {{QStringLiteral("fornecedor"), campo("CODIGO_FORNECEDOR")}}, 2, 2, 0, pgSingle,
                                        QStringLiteral("Contrato")));
    });
    liga(ui_->dbdtDocumento, ui_->b_Matricula, [=, this] {
        const QVariant matricula = F_PesquisaGlobal5->Open(
            QStringLiteral(R"SQL(SELECT /*PRG #4044*/ m.id_matricula AS "Matricula", m.ano AS "Ano", m.id_pessoa AS "Código",
       p.nome AS "Aluno", m.situacao AS "Situação"
  FROM korva_acad.matricula m
  JOIN korva_acad.serie s ON s.id_serie = m.id_serie
  JOIN korva_acad.curso c ON c.id_curso = s.id_curso
  LEFT JOIN korva_acad.pessoa p ON p.id_pessoa = m.id_pessoa
 WHERE c.codigo_empresa = :empresa
 ORDER BY p.nome, m.ano)SQL"),
            {{QStringLiteral("empresa"), campo("CODIGO_EMPRESA")}}, 1, 4, 0, pgSingle, {});
        // Turned into text only when a row was chosen. An invalid value made into text would
        // become a valid empty string, and a cancelled lookup would then clear the document.
        escolhe(ui_->dbdtDocumento, "DOCUMENTO", matricula.isValid() ? QVariant(matricula.toString()) : QVariant());
    });
    liga(ui_->edtFavorecido, ui_->btnFavorecido, [=, this] {
        // The payees listed are those of the supplier's bank accounts, so without a supplier the
        // list would have nothing to go by.
        if (Titulo().FieldByName("CODIGO_FORNECEDOR")->IsNull()) {
            MessageDlg(QStringLiteral("Informe o Fornecedor!"), mtError, {mbOK});
            platform::Abort();
        }
        escolhe(ui_->edtFavorecido, "CODIGO_FAVORECIDO",
                F_PesquisaGlobal5->Open(QStringLiteral(R"SQL(SELECT /*PRG #4044*/ fav.codigo_fornecedor AS "Código", fav.razao_social AS "Razão Social",
       cce.conta || '-' || cce.digito_conta AS "Conta", cce.agencia || '-' || cce.digito_agencia AS "Agência",
       fav.cgc AS "CNPJ"
  FROM korva_fin.conta_corrente_entidade cce
  JOIN korva_mat.fornecedor fav ON fav.id_entidade = cce.id_entidade_favorecido
  JOIN korva_mat.fornecedor f ON f.id_entidade = cce.id_entidade
 WHERE f.codigo_fornecedor = :fornecedor)SQL"),
                                        {{QStringLiteral("fornecedor"), campo("CODIGO_FORNECEDOR")}}, 1, 2, 0, pgSingle,
                                        {}));
    });
    liga(ui_->DBEdit10, ui_->b_Banco, [=, this] {
        F_PesquisaGlobal->Query.SQL().SetText(QStringLiteral(
            "SELECT /*PRG #4044*/ b.nome AS \"Banco\", b.codigo_banco AS \"Código\" FROM korva_fin.banco b "
            "WHERE b.nome LIKE :WordSearch"));
        F_PesquisaGlobal->ResultField = 2;
        // True because this query filters by the WordSearch parameter; the queries for the species
        // and the currency have no such parameter and set it to false.
        F_PesquisaGlobal->WordSearch = true;
        escolhe(ui_->DBEdit10, "CODIGO_BANCO", F_PesquisaGlobal->Open());
    });
    liga(DBEdit4, ui_->b_indice, [=, this] {
        F_PesquisaGlobal->Query.SQL().SetText(QStringLiteral(
            "SELECT /*PRG #4044*/ i.descricao AS \"Descricao\", i.codigo_indice AS \"Código\" FROM korva_fin.indice i"));
        F_PesquisaGlobal->ResultField = 2;
        F_PesquisaGlobal->WordSearch = false;
        escolhe(DBEdit4, "CODIGO_INDICE", F_PesquisaGlobal->Open());
    });
}

// --- origin ------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::RG_OrigemEnter() { oldOrigem = RG_Origem->ItemIndex(); }

// Adjusts the tabs and the company to the new origin. If that origin cannot keep the invoices
// already linked, it asks whether to drop them, and a refusal brings back the origin noted when
// the group took the focus.
void TF_Titulo_Pagar_Detalhe::RG_OrigemClick()
{
    const QString origem = RG_Origem->Value();
    const bool empresaTravada = origem == QLatin1String("M") || origem == QLatin1String("T")
                                || origem == QLatin1String("A");
    AbaNotaPorOrigem();
    // Origins M, T and A lock the company; the rule for a title in edit may change this again just
    // below.
    DBEdit20->setEnabled(!empresaTravada);
    if (origem == QLatin1String("M") && Editado())
        Titulo().FieldByName("ORIGEM")->SetAsString(origem);
    // Only the company: the other locks of the show sequence (a currency held by payments) stay.
    if (Titulo().State() == DataSetState::Edit)
        RegrasEstadoTitulo(Situacao(), *this).EmpresaPorReplicacao();
    // The colours are set last, from the enabled state the steps above ended with, so that look
    // and state agree.
    Colore(QStringLiteral("DBEdit20"), DBEdit20->isEnabled());
    Colore(QStringLiteral("DBEdit2"), DBEdit2->isEnabled());
    CarregaEmpresaLocal();

    // The position of origin D divides the group: origins before it may keep linked invoices,
    // those from it on may not. With D at position 3, a click on 2 returns below without a
    // question and a click on 3 asks. When no item has code D the result is 0, and the question
    // can come up for any origin.
    const int outrasDespesas = [this] {
        for (int i = 0; i < RG_Origem->Items().size(); ++i)
            if (RG_Origem->Items()[i].value == QLatin1String("D"))
                return i;
        return 0;
    }();
    // With no invoices loaded there is nothing to lose, so the new origin stands without a
    // question.
    if (RG_Origem->ItemIndex() < outrasDespesas || !Q_NotaEntrada.Active() || Q_NotaEntrada.IsEmpty())
        return;
    if (MessageDlg(QStringLiteral("As notas relacionadas ao título serão excluidas!\nConfirma a exclusão?"), mtWarning,
                   mbYesNo)
        == mrYes) {
        DesvinculaNotas(Titulo().FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsLargeInt());
        // Read again so that the grid no longer shows the invoices and a later click finds none to
        // ask about.
        korva::ReabreQuery(Q_NotaEntrada);
        return;
    }
    // oldOrigem can be outside the items, for instance -1 when no origin was selected; the field
    // is then left alone. Field and group are put back separately, so that row and screen agree.
    if (oldOrigem >= 0 && oldOrigem < RG_Origem->Items().size())
        Titulo().FieldByName("ORIGEM")->SetAsString(RG_Origem->Items()[oldOrigem].value);
    RG_Origem->SetItemIndex(oldOrigem);
    RG_Origem->setFocus(Qt::OtherFocusReason);
}

void TF_Titulo_Pagar_Detalhe::RG_OrigemExit()
{
    // Leads the user on to the contract number, the field origin T adds, unless the title belongs
    // to an exchange contract or the field is not on screen.
    if (RG_Origem->Value() == QLatin1String("T") && Titulo().Active()
        && Titulo().FieldByName("CONTRATO_CAMBIO")->AsInteger() == 0 && ui_->DBEdit18->isVisible())
        ui_->DBEdit18->setFocus(Qt::OtherFocusReason);
}

void TF_Titulo_Pagar_Detalhe::CarregaEmpresaLocal()
{
    // Written with its namespace because the method has the same name and would otherwise call
    // itself. The answer is about the collection place: DoUsuario locks it, Livre opens it,
    // NaoSeAplica leaves the controls as they were.
    switch (korva::titulo_pagar::CarregaEmpresaLocal(Titulo())) {
    case LocalCobranca::DoUsuario:
        DBEdit13->setEnabled(false);
        ui_->B_Local->setEnabled(false);
        Colore(QStringLiteral("DBEdit13"), false);
        break;
    case LocalCobranca::Livre:
        DBEdit13->setEnabled(true);
        ui_->B_Local->setEnabled(true);
        Colore(QStringLiteral("DBEdit13"), true);
        break;
    case LocalCobranca::NaoSeAplica:
        break;
    }
}

void TF_Titulo_Pagar_Detalhe::FechamentoECotacao()
{
    ui_->pnFechamentoCambio->setVisible(AtualizaFechamentoCambio(Titulo()));
    const bool cotacao = MostraCotacaoDia(Titulo().FieldByName("CODIGO_INDICE")->Value());
    ui_->Label45->setVisible(cotacao);
    ui_->DBText45->setVisible(cotacao);
}

// The payment modality rows are edited in their own window. A row names the
// title by its key, so a new or changed title is stored before a row is added
// or changed; in goods-return mode the title and the rows stay in the cache
// the assistant commits.
void TF_Titulo_Pagar_Detalhe::LigaModalidades()
{
    // Created with this window as its parent, so Qt deletes it along with the window.
    modalidade_ = new TF_Titulo_Pagar_Detalhe_Modalidade(*this, this);
    On(ui_->SpeedButton1, &QPushButton::clicked, this, &TF_Titulo_Pagar_Detalhe::SpeedButton1Click);
    On(ui_->SpeedButton2, &QPushButton::clicked, this, &TF_Titulo_Pagar_Detalhe::SpeedButton2Click);
    On(ui_->SpeedButton3, &QPushButton::clicked, this, &TF_Titulo_Pagar_Detalhe::SpeedButton3Click);
    On(ui_->GridModalidade, &QAbstractItemView::doubleClicked, [this] {
        // SpeedButton2Click does not test its button, so the caller has to; without this a double
        // click would open the modality of a locked title.
        if (ui_->SpeedButton2->isEnabled())
            SpeedButton2Click();
    });
}

// The rows and their total come from separate queries, so they are read again together; otherwise
// the total could differ from the rows above it.
void TF_Titulo_Pagar_Detalhe::ReabreModalidades()
{
    korva::ReabreQuery(Q_Titulo_Modalidade);
    korva::ReabreQuery(Q_Total_Modalidade);
}

void TF_Titulo_Pagar_Detalhe::SpeedButton1Click()
{
    Query& t = Titulo();
    if (ui_->SpeedButton1->isEnabled() && Editado()) {
        // A title neither new nor changed is already stored as it stands, so the modality row can
        // be added without a save.
        const bool pendente = t.State() == DataSetState::Insert || korva::RegistroAlterado(&t);
        if (lista_.utiliza_devolucao == 1) {
            if (pendente)
                Gravar(t);
            // In this mode the row is inserted here and the window is simply shown; in the other
            // mode NovoRegistro does both.
            Q_Titulo_Modalidade.Insert();
            modalidade_->ShowModal();
        } else {
            if (pendente) {
                Grava();
                // Grava can leave the title in browse state. It goes back to edit so that the user
                // can carry on in its fields; Gravar, used in the branch above, does this by
                // itself.
                if (t.State() == DataSetState::Browse)
                    t.Edit();
            }
            modalidade_->NovoRegistro(Q_Titulo_Modalidade);
        }
    }
    // The menu item reaches here with the button disabled too.
    if (!v_nota_entrada_fechado && t.State() == DataSetState::Browse)
        t.Edit();
    ReabreModalidades();
}

void TF_Titulo_Pagar_Detalhe::SpeedButton2Click()
{
    Query& t = Titulo();
    if (lista_.utiliza_devolucao == 1) {
        // Just a title still being inserted is stored first, because the modality row needs its
        // key. One in edit has its key already and keeps its changes pending, unlike in
        // SpeedButton1Click.
        if (t.State() == DataSetState::Insert)
            Gravar(t);
        Q_Titulo_Modalidade.Edit();
        modalidade_->ShowModal();
    } else {
        if (t.State() == DataSetState::Insert) {
            Grava();
            if (t.State() == DataSetState::Browse)
                t.Edit();
        }
        modalidade_->AlteraRegistro(Q_Titulo_Modalidade);
    }
    ReabreModalidades();
}

void TF_Titulo_Pagar_Detalhe::SpeedButton3Click()
{
    // The context menu and its key call this method directly, so the state of the button has to be
    // tested here.
    if (!ui_->SpeedButton3->isEnabled())
        return;
    if (lista_.utiliza_devolucao == 1) {
        // Without a question; stored at once, as the rows of this mode are.
        Q_Titulo_Modalidade.Delete();
        Q_Titulo_Modalidade.ApplyUpdates();
        Q_Titulo_Modalidade.CommitUpdates();
    } else {
        modalidade_->ExcluiRegistro(Q_Titulo_Modalidade);
        korva::ReabreQuery(Q_Titulo_Modalidade);
    }
    korva::ReabreQuery(Q_Total_Modalidade);
}

// The grids' pop-up menus and their keys: the cost rows and the payment
// modalities; Ctrl+P prints the payment history. "&Vencimentos" answers
// Alt+V as its button. A grid's key wins over the window's own: a key the
// window also answers (Insert is its "&Novo") is taken by the grid before
// the window's shortcut sees it.
void TF_Titulo_Pagar_Detalhe::LigaMenus()
{
    struct Item {
        QString texto;
        QKeySequence tecla;
        std::function<void()> acao;
    };
    // Taken as the window's actions stand now: a shortcut given to the window after this point
    // would not be noticed, and the toolbar must therefore be built earlier.
    const QList<QAction*> daJanela = actions();
    const auto daJanelaTambem = [&daJanela](const QKeySequence& tecla) {
        return std::any_of(daJanela.begin(), daJanela.end(),
                           [&tecla](const QAction* acao) { return acao->shortcut() == tecla; });
    };
    auto menu = [&daJanelaTambem](QWidget* grade, const std::vector<Item>& itens) {
        // With this policy Qt builds the context menu from the actions added to the grid, so an
        // item needs no other menu object.
        grade->setContextMenuPolicy(Qt::ActionsContextMenu);
        std::vector<Item> tomadas;
        for (const Item& item : itens) {
            auto* acao = new QAction(item.texto, grade);
            grade->addAction(acao);
            On(acao, &QAction::triggered, item.acao);
            if (item.tecla.isEmpty())
                continue;
            // If grid and window both had a shortcut on the same key, Qt would find it ambiguous
            // and run neither. Such a key is therefore kept out of the action and caught as a key
            // event below.
            if (daJanelaTambem(item.tecla)) {
                tomadas.push_back(item);
                continue;
            }
            acao->setShortcut(item.tecla);
            // Answers only while the grid itself has the focus, so the same key can mean something
            // else in another grid.
            acao->setShortcutContext(Qt::WidgetShortcut);
        }
        if (tomadas.empty())
            return;
        // Holds its own copy of the list, because the event handlers go on running after this
        // method ends. The pointer returned is into that copy and is used within the same event.
        auto tomada = [tomadas](QEvent& evento) -> const Item* {
            // The modifiers count in the comparison: with Insert taken, Ctrl+Insert is no match
            // and passes on.
            const QKeySequence pressionada(static_cast<QKeyEvent&>(evento).keyCombination());
            for (const Item& item : tomadas)
                if (item.tecla == pressionada)
                    return &item;
            return nullptr;
        };
        // Qt sends this event before it tries shortcuts. Accepting it makes the key arrive as an
        // ordinary key press, which the next handler takes; without it the window's action would
        // run instead.
        OnEvent(grade, QEvent::ShortcutOverride, [tomada](QEvent& evento) {
            if (tomada(evento))
                evento.accept();
            return false;
        });
        OnEvent(grade, QEvent::KeyPress, [tomada](QEvent& evento) {
            const Item* item = tomada(evento);
            if (!item)
                return false;
            item->acao();
            // The key has been used, so the grid does not handle it again; Return, for example,
            // would otherwise also reach the grid's own handling.
            return true;
        });
    };
    // Looks at the button when the item is chosen and not when the menu is built, because the
    // state rules enable and disable the buttons at each show.
    auto seHabilitado = [](QAbstractButton* botao, std::function<void()> acao) {
        return [botao, acao = std::move(acao)] {
            if (botao->isEnabled())
                acao();
        };
    };
    menu(ui_->GridCusto, {{QStringLiteral("&Adiciona"), {}, seHabilitado(ui_->b_adiciona, [this] { b_adicionaClick(); })},
                          {QStringLiteral("&Modifica"), {}, seHabilitado(ui_->b_modifica, [this] { b_modificaClick(); })},
                          {QStringLiteral("&Exclui"), {}, seHabilitado(ui_->b_exclui, [this] { b_excluiClick(); })}});
    // The items to add and to delete are not wrapped because SpeedButton1Click and
    // SpeedButton3Click look at their buttons themselves; SpeedButton2Click does not, so its item
    // is wrapped.
    menu(ui_->GridModalidade,
         {{QStringLiteral("Ad&iciona"), QKeySequence(Qt::Key_Insert), [this] { SpeedButton1Click(); }},
          {QStringLiteral("&Modifica"), QKeySequence(Qt::Key_Return),
           seHabilitado(ui_->SpeedButton2, [this] { SpeedButton2Click(); })},
          {QStringLiteral("Excl&ui"), QKeySequence(Qt::CTRL | Qt::Key_Delete), [this] { SpeedButton3Click(); }}});
    auto* imprime = new QAction(QStringLiteral("Imprime"), ui_->TabSheet3);
    imprime->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    // Works while the focus is on the history tab or on a control inside it, so Ctrl+P does
    // nothing here from the other tabs.
    imprime->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    ui_->TabSheet3->addAction(imprime);
    On(imprime, &QAction::triggered, seHabilitado(ui_->b_imprime, [this] { b_imprimeClick(); }));
}

// Brings a tab up to date when it is entered. A tab not named here shows what FormShow loaded.
void TF_Titulo_Pagar_Detalhe::PageControl1Change()
{
    QWidget* aba = PageControl1->currentWidget();
    if (aba == ui_->TabSheet4) {
        korva::ReabreQuery(Q_Titulo_Modalidade);
    } else if (aba == ui_->TabSheet2) {
        // The value may have changed on the first tab, so the distribution is brought into line
        // before the cost grid is seen.
        GeraCustoTituloPagar();
    } else if (aba == ui_->TabSheet3) {
        PaineisPorMoeda();
        if (Editado() && Titulo().FieldByName("VALOR_ABERTO")->AsDecimal().IsZero())
            Titulo().FieldByName("COTACAO_HOJE")->SetAsInteger(0);
    } else if (aba == ui_->tabAnexos) {
        // A locked window still takes attachments; changing one needs a row.
        const bool linhas = Q_TituloPagarAnexos.Active() && !Q_TituloPagarAnexos.IsEmpty();
        ui_->b_add_anexo->setEnabled(true);
        ui_->b_mod_anexo->setEnabled(linhas);
        ui_->b_del_anexo->setEnabled(linhas);
    } else if (aba == ui_->tbFavorecido && Titulo().Active()) {
        // Person type J gives the CNPJ label and mask; another type, or none, gives those of the
        // CPF.
        const bool juridica = Titulo().FieldByName("TIPO_PESSOA_FAVORECIDO_CCE")->AsString() == QLatin1String("J");
        ui_->lblCNPJFavorecido->setText(juridica ? QStringLiteral("CNPJ") : QStringLiteral("CPF"));
        // The payee's tax number in the configured mask of its person type.
        Titulo().FieldByName("CGC_FAVORECIDO")->EditMask =
            korva::RetornaConfig(juridica ? QStringLiteral("MASCARA_CNPJ") : QStringLiteral("MASCARA_CPF")).toString();
        auto* cnpj = ui_->DBText51;
        // The read-only state is switched and then put back, so the control ends in the state it
        // began with.
        const bool somenteLeitura = cnpj->ReadOnly();
        cnpj->SetReadOnly(!somenteLeitura);
        cnpj->SetReadOnly(somenteLeitura);
        cnpj->setText(Titulo().FieldByName("CGC_FAVORECIDO")->AsString());
        // Shows the number from its beginning when it is wider than the control.
        cnpj->setCursorPosition(0);
    }
}

// --- operations for other windows ---------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::RecarregaTitulo()
{
    // Copies the title's stored row into the open one, applies it without changing data and
    // empties the update cache, so the dataset ends with the stored values and nothing pending.
    // The normal update statement is kept first, to be put back by devolve.
    platform::db::UpdateSQL& atualizacao = lista_.Regras.Upd_TituloPagar;
    const QString modificacao = atualizacao.ModifySQL.Text();
    // The row then holds the stored values: the apply needs a statement that
    // finds the title and changes none of its data.
    atualizacao.ModifySQL.SetText(korva::registros::pagar::SQLConfirmaTitulo(QStringLiteral("PRG #4043")));
    // Runs after success and after failure alike. If the statement were not put back, later saves
    // of a title would change nothing and report no error.
    auto devolve = [&] {
        atualizacao.ModifySQL.SetText(modificacao);
        korva::ReabreQuery(Q_Custo_Titulo_Pagar);
        // Without an invoice window the main fields are locked after the reload, so what the user
        // sees is the stored title.
        if (!JanelaNotaAberta()) {
            for (const char* nome : {"RG_Origem", "DBEdit20", "b_Empresa", "DBEdit15", "B_Especie", "DBEdit1",
                                     "DBDateEdit2", "DBDateEdit3", "DBEdit4", "b_indice", "DBEdit7", "DBEdit2",
                                     "b_Fornecedor"})
                Habilita(QLatin1String(nome), false);
            AbaNotaPorOrigem();
        }
    };
    try {
        const auto armazenado = korva::sql::Abre(
            QStringLiteral(R"SQL(SELECT /*PRG #4043*/ t.*, e.codigo_especie,
       pkg_titulo_pagar.valor_atualizado(t.sequencial_titulo_pagar, CAST(korva.agora() AS date)) AS valor_liquido,
       pkg_titulo_pagar.valor_atualizado(t.sequencial_titulo_pagar, CAST(korva.agora() AS date)) AS valor_atualizado
  FROM korva_fin.titulo_pagar t
  LEFT JOIN korva_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
 WHERE t.sequencial_titulo_pagar = :chave)SQL"),
            {{"chave", Titulo().FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value()}});
        // When the title is no longer stored, nothing is copied or applied, and the open row stays
        // as it was.
        if (!armazenado->IsEmpty()) {
            if (!Editado())
                Titulo().Edit();
            for (int i = 0; i < armazenado->FieldCount(); ++i) {
                const platform::db::Field* origem = armazenado->Fields(i);
                const QString nome = origem->FieldName();
                // For these three the open row keeps its own value, even when the stored row has a
                // column of the same name.
                if (nome == QLatin1String("ID_CONTA_CORRENTE_ENTIDADE") || nome == QLatin1String("ID_CONTRATO_CAMBIO")
                    || nome == QLatin1String("VALOR_TITULO"))
                    continue;
                // The stored row may have columns that the list's query does not select; FindField
                // gives null for them and they are passed over.
                if (platform::db::Field* destino = Titulo().FindField(nome))
                    destino->SetValue(origem->Value());
            }
            platform::db::Transaction transacao(Data_Base());
            Titulo().Post();
            Titulo().ApplyUpdates();
            transacao.Commit();
            // Comes after the database commit: if the apply or the commit throws, the pending
            // changes are still in the cache.
            Titulo().CommitUpdates();
        }
    } catch (...) {
        devolve();
        throw;
    }
    devolve();
}

// Ends in true or in an abort, never in false, so the lines after a call run for a permitted user
// alone. Acao picks the verb for the message: 0 adds, 1 changes, 2 deletes.
bool TF_Titulo_Pagar_Detalhe::PermiteAlterarDistribuicao(int Acao)
{
    static const char* const kAcoes[] = {"adicionar", "alterar", "excluir"};
    // Values out of range are brought to the nearest end, so 5 reads as 2 and -1 as 0, and the
    // table is not read past its end.
    const QString acao = QLatin1String(kAcoes[qBound(0, Acao, 2)]);
    const auto funcionario = korva::sql::Abre(
        QStringLiteral("SELECT /*PRG #4050*/ coalesce(permite_excluir_distrib_fin, 0), alterar_distribuicao "
                       "FROM korva_rh.funcionario WHERE username = korva.usuario()"));
    // A user with no employee row is refused just like one whose permission is 0 or null.
    if (funcionario->IsEmpty() || funcionario->Fields(0)->AsInteger() == 0) {
        MessageDlg(QStringLiteral("Usuário não possui permissão para %1 a Distribuição Financeira !").arg(acao),
                   mtInformation, {mbOK});
        platform::Abort();
    }
    const QString situacao = Titulo().FieldByName("SITUACAO_APROVACAO")->AsString();
    // The second permission matters just when approval of payments is in use and the title is in
    // situation A or V; otherwise the first one is enough.
    if (korva::RetornaConfig(QStringLiteral("APROVACAO_PAGAMENTO")).toInt() != 1
        || (situacao != QLatin1String("A") && situacao != QLatin1String("V")))
        return true;
    // Origin P is exempt. A null permission lets the user through here and an explicit 0 does not,
    // whereas Situacao reads a null in the same column as 0.
    if (Titulo().FieldByName("ORIGEM")->AsString() != QLatin1String("P") && !funcionario->Fields(1)->IsNull()
        && funcionario->Fields(1)->AsInteger() == 0) {
        MessageDlg(QStringLiteral("Usuário não possui permissão para %1 a Distribuição Financeira de Títulos "
                                  "Aprovados ou Vistados !")
                       .arg(acao),
                   mtInformation, {mbOK});
        platform::Abort();
    }
    return true;
}

void TF_Titulo_Pagar_Detalhe::AbaNotaPorOrigem()
{
    // Taken from the group and not from the row, so the tabs follow the option on screen.
    const QString origem = RG_Origem->Value();
    const bool nota = origem == QLatin1String("M") || origem == QLatin1String("T") || origem == QLatin1String("A");
    Mostra(QStringLiteral("TabSheet6"), nota);
    Mostra(QStringLiteral("Label32"), nota);
    // Origin P counts only when the title comes from the contract registration. A title with
    // origin T and CONTRATO_CAMBIO 0 shows the invoice tab and the contract fields; with
    // CONTRATO_CAMBIO 1 it keeps the tab and loses the contract fields.
    const bool contrato = (origem == QLatin1String("T") || (origem == QLatin1String("P") && lista_.v_CadastroContrato))
                          && Titulo().Active() && Titulo().FieldByName("CONTRATO_CAMBIO")->AsInteger() == 0;
    for (const char* nome : {"Label40", "DBEdit18", "B_Contrato"})
        Mostra(QLatin1String(nome), contrato);
    for (const char* nome : {"lblDocumento", "dbdtDocumento", "b_Matricula"})
        Mostra(QLatin1String(nome), origem == QLatin1String("C"));
}

// --- values --------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::Calcula_Valor_Liquido()
{
    // The query runs for a viewed title too, but the row is written only while it is being edited.
    Q_ValorAtualizado.Close();
    Q_ValorAtualizado.ParamByName(QStringLiteral("chave"))
        ->SetValue(Titulo().FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value());
    Q_ValorAtualizado.Open();
    if (!Editado())
        return;
    // This figure comes from the database by the title's key, while the net value below is worked
    // out from the open row, with edits that are not saved yet.
    Titulo().FieldByName("VALOR_ATUALIZADO")->SetValue(Q_ValorAtualizado.FieldByName("VALOR_ATUALIZADO")->Value());
    Titulo().FieldByName("VALOR_LIQUIDO")->SetAsDecimal(CalculaValorLiquidoTitulo());
}

Decimal TF_Titulo_Pagar_Detalhe::CalculaValorLiquidoTitulo() const
{
    // The namespace is needed: the free function has the name of this method, which would
    // otherwise hide it.
    return korva::titulo_pagar::CalculaValorLiquidoTitulo(Titulo());
}

// --- show ------------------------------------------------------------------------------

SituacaoTitulo TF_Titulo_Pagar_Detalhe::Situacao() const
{
    // Gathers what the state rules need into one plain value. It is a picture of this moment: a
    // caller that has changed the title or a flag must call it again, as RG_OrigemClick does.
    const Query& t = Titulo();
    auto campo = [&t](const char* nome) { return t.FieldByName(QLatin1String(nome)); };
    SituacaoTitulo s;
    s.inserindo = t.State() == DataSetState::Insert;
    s.alterando = t.State() == DataSetState::Edit;
    s.origem = campo("ORIGEM")->AsString();
    s.situacaoAprovacao = campo("SITUACAO_APROVACAO")->AsString();
    s.dataIntegracao = !campo("DATA_INTEGRACAO")->IsNull();
    s.recnoDataflex = campo("NUMERO_RECNO_DATAFLEX")->AsLargeInt() != 0;
    s.sequencialTributacao = !campo("SEQUENCIAL_TRIBUTACAO_ENTRADA")->IsNull();
    s.contratoCambio = campo("CONTRATO_CAMBIO")->AsInteger();
    s.ativaOuDesativa = AtivaOuDesativa;
    s.notaEntradaFechado = v_nota_entrada_fechado;
    s.janelaNotaAberta = JanelaNotaAberta() != nullptr;
    s.cadastroContrato = lista_.v_CadastroContrato;
    s.capitalGiro = lista_.vCapitalGiro;
    s.dataEmissaoHabilitada = lista_.habilitarDataEmissao(t);
    // Read from the query the list opens before a change; closed, empty, null or 0 may all mean
    // that the title cannot be changed.
    s.alteraTituloPagar = lista_.Q_BloqueiaAlteracaoTitulo.Active() && !lista_.Q_BloqueiaAlteracaoTitulo.IsEmpty()
                          && lista_.Q_BloqueiaAlteracaoTitulo.Fields(0)->AsInteger() != 0;
    // Depends on AbreDatasets having run for this title; before that it would speak of the
    // previous one, or of none.
    s.historicoPagamento = Q_Baixa.Active() && !Q_Baixa.IsEmpty();
    s.aprovacaoPagamento = korva::RetornaConfig(QStringLiteral("APROVACAO_PAGAMENTO")).toInt() == 1;
    s.replicacaoDados = korva::RetornaConfig(QStringLiteral("utiliza_replicacao_dados")).toInt() == 1;
    const QVariant altera = korva::sql::Valor(
        QStringLiteral("SELECT /*PRG #4044*/ coalesce(alterar_distribuicao, 0) FROM korva_rh.funcionario "
                       "WHERE username = korva.usuario()"));
    // With no employee row the value is invalid and the default of the structure stays.
    if (altera.isValid())
        s.alteraDistribuicaoUsuario = altera.toInt() != 0;
    s.alteraDistribuicao = altera_distribuicao;
    s.metodoC = korva::RetornaConfig(QStringLiteral("CALCULO_FATURAMENTO")).toString() == QLatin1String("METODO_C");
    // The extra query runs for this billing method alone. It counts the days from the database's
    // current date to the original due date on screen, so a title due in 5 days gives 5 and one 3
    // days late gives -3, while the other two columns come from the stored row.
    if (s.metodoC) {
        const auto armazenado = korva::sql::Abre(
            QStringLiteral(R"SQL(SELECT /*PRG #4044*/ CAST(:data_vencimento_original AS date) - CAST(korva.agora() AS date),
       numero_recno_dataflex, situacao_aprovacao
  FROM korva_fin.titulo_pagar
 WHERE sequencial_titulo_pagar = :chave)SQL"),
            {{"data_vencimento_original", campo("DATA_VENCIMENTO_ORIGINAL")->AsDateTime().date()},
             {"chave", campo("SEQUENCIAL_TITULO_PAGAR")->Value()}});
        // A title being inserted has no stored row yet, so these fields keep the defaults of the
        // structure.
        if (!armazenado->IsEmpty()) {
            s.diasAteVencimento = armazenado->Fields(0)->AsInteger();
            s.recnoArmazenado = !armazenado->Fields(1)->IsNull();
            s.situacaoArmazenada = armazenado->Fields(2)->AsString();
        }
    }
    s.listaTitulo = lista_.titulo;
    s.devolucao = lista_.utiliza_devolucao == 1;
    return s;
}

void TF_Titulo_Pagar_Detalhe::AbreDatasets()
{
    const QVariant chave = Titulo().FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value();
    // Closes before it sets the key, so that the query is run again for this title and does not
    // keep the rows of the last one.
    auto abre = [&chave](Query& q, const char* parametro) {
        q.Close();
        q.ParamByName(QLatin1String(parametro))->SetValue(chave);
        q.Open();
    };
    // Relies on sql_baixa, which FormShow fills before it calls this method.
    AbreHistoricoPagamento(Q_Baixa, sql_baixa, chave, korva::RetornaDataServidor().date());
    PaineisPorMoeda();
    for (Query* q : {&Q_Custo_Titulo_Pagar, &Q_Titulo_Modalidade, &Q_Total_Modalidade, &Q_HistoricoOcorrencia,
                     &Q_TituloPagarAnexos, &Q_HistoricoCancelamentoPagFor, &Q_NotaEntrada})
        abre(*q, "SEQUENCIAL_TITULO_PAGAR");
    abre(Q_TipoBaixa, "CHAVE");
    // The tab and the two buttons below depend on the rows just read, so they must be set after
    // the queries are open.
    Mostra(QStringLiteral("TabSheet7"), !Q_HistoricoCancelamentoPagFor.IsEmpty());
    ui_->btnAnexosNota->setEnabled(!Q_NotaEntrada.IsEmpty());
    ui_->b_imprime->setEnabled(!Q_Baixa.IsEmpty());
}

void TF_Titulo_Pagar_Detalhe::FormShow()
{
    // Prepares the window for one title in an order that matters: the inherited show, then the
    // queries, then the state rules that read them, and at the end the conversion and advance
    // tabs.
    Query& t = lista_.Q_TituloPagar;
    MainTable = &t;
    ui_->pgcObservacao->setCurrentIndex(0);

    // An advance uses the sixth tab for its compensation, with its own panels and title; a title
    // of another origin sees the entry invoices there. It is set at each show because the window
    // is used again for other titles.
    const bool adiantamento = t.FieldByName("ORIGEM")->AsString() == QLatin1String("A");
    if (adiantamento) {
        Q_Total.Close();
        Q_Total.ParamByName(QStringLiteral("Chave"))->SetValue(t.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value());
        Q_Total.Open();
    }
    ui_->pnCompensacao->setVisible(adiantamento);
    ui_->gbTitulosAdiantamento->setVisible(adiantamento);
    PageControl1->setTabText(PageControl1->indexOf(ui_->TabSheet6),
                             adiantamento ? QStringLiteral("Compensação") : QStringLiteral("Nota Entrada"));

    sql_baixa = Q_Baixa.SQL().Text();
    ui_->Label3->setText(korva::RetornaConfig(QStringLiteral("CALCULO_FATURAMENTO")).toString()
                                 == QLatin1String("METODO_C")
                             ? QStringLiteral("Movimento")
                             : QStringLiteral("Emissão"));
    // Takes the first of these controls that is enabled, with the species as the last resort, and
    // does so before the inherited show.
    FirstTabField = RG_Origem->isEnabled() ? static_cast<QWidget*>(RG_Origem)
                    : DBEdit13->isEnabled() ? static_cast<QWidget*>(DBEdit13)
                    : DBEdit20->isEnabled() ? static_cast<QWidget*>(DBEdit20)
                                            : static_cast<QWidget*>(DBEdit15);
    TF_DetailGrid2::FormShow();

    plano_contas_unificado = korva::RetornaConfig(QStringLiteral("plano_contas_unificado")).toInt();
    PageControl1->setCurrentWidget(ui_->TabSheet1);
    for (const char* nome : kFormatoDoValor)
        t.FieldByName(QLatin1String(nome))->DisplayFormat = t.FieldByName("VALOR")->DisplayFormat;

    AbreDatasets();
    // A row without an origin starts as M. This comes before Situacao, so the rules already see
    // that origin.
    if (Editado() && t.FieldByName("ORIGEM")->IsNull())
        t.FieldByName("ORIGEM")->SetAsString(QStringLiteral("M"));
    const QVariant pedidoCheque = korva::sql::Valor(
        QStringLiteral("SELECT pedido_cheque FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = :chave"),
        {{"chave", t.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value()}});
    // With no stored title the value is invalid and toInt gives 0, so a new title brings no
    // warning.
    if (pedidoCheque.toInt() == 1)
        MessageDlg(QStringLiteral("ATENÇÃO: Já foi efetuado um pedido de cheque para este título !"), mtInformation,
                   {mbOK});

    // The rules receive the state as it is now and this window as the target, whose controls they
    // switch by name. Where two of the calls below touch the same control, the later one stands,
    // so their order must be kept.
    RegrasEstadoTitulo regras(Situacao(), *this);
    regras.NovoAprovacaoIntegrado();
    // Kept in the window because later calls of Situacao pass it on to the rules.
    altera_distribuicao = regras.AlteraDistribuicao();
    // Starts again for each title; FormClose repeats the list's search if instalments were
    // generated since.
    gerou_parcela = 0;
    ChamadaDaNota();
    regras.AtivaDesativaControle();
    regras.MetodoCEDevolucao();
    // Comes after the query steps and needs an editable row, since it writes the assistant's
    // figures into the title.
    if (lista_.utiliza_devolucao == 1 && Editado())
        AplicaDevolucao();
    regras.MoedaEEmpresa();
    CarregaEmpresaLocal();
    ui_->pnTabela->setVisible(plano_contas_unificado == 1);
    // Items are counted from 0, so 2 is the third column of the cost grid; a column put before it
    // would move the title to the wrong one.
    ui_->GridCusto->Columns().Items(2)->Title().SetCaption(plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil")
                                                                                        : QStringLiteral("Empenho"));
    regras.ItensEFolha();
    FechamentoECotacao();
    regras.AdiantamentoNotaPrevisao();
    regras.ContratoNotaCoresCapitalEmissao();
    AbaNotaPorOrigem();

    // The title may be on either side of a conversion, as source or as result. The number found
    // opens both lists, and the tab shows when the result side has rows.
    const QVariant conversao = korva::sql::Valor(
        QStringLiteral("SELECT sequencial_conversao FROM korva_fin.item_conversao_pagar "
                       "WHERE :chave IN (sequencial_titulo_origem, sequencial_titulo_destino) LIMIT 1"),
        {{"chave", t.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value()}});
    // The part after the semicolon is for negative values: -1234.5 shows with its minus sign,
    // separators and two decimals.
    const QString formatoComSinal = QStringLiteral(",0.00;-,0.00");
    for (Query* q : {&Q_ConversaoOrigem, &Q_ConversaoDestino}) {
        q->Close();
        q->ParamByName(QStringLiteral("SEQUENCIAL_CONVERSAO"))->SetValue(conversao);
        q->Open();
        q->FieldByName("VALOR")->DisplayFormat = formatoComSinal;
    }
    Mostra(QStringLiteral("tbs_Conversao"), !Q_ConversaoDestino.IsEmpty());
    Q_TitulosAdiantamento.Close();
    Q_TitulosAdiantamento.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
        ->SetValue(t.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value());
    Q_TitulosAdiantamento.Open();
    for (const char* nome : {"VALOR", "VALOR_PAGO", "TOTAL_PAGO"})
        Q_TitulosAdiantamento.FieldByName(QLatin1String(nome))->DisplayFormat = formatoComSinal;
    // The sum over every advance that paid the title, the same on each row.
    ui_->lblTotalPago->setText(
        Q_TitulosAdiantamento.IsEmpty()
            ? QString()
            : korva::FormatFloat(formatoComSinal, Q_TitulosAdiantamento.FieldByName("TOTAL_PAGO")->AsDecimal()));
    Mostra(QStringLiteral("tabTitulosAdiantamento"), !Q_TitulosAdiantamento.IsEmpty());
    Q_HistoricoCancelamento.Close();
    Q_HistoricoCancelamento.ParamByName(QStringLiteral("sequencial_titulo"))
        ->SetValue(t.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value());
    Q_HistoricoCancelamento.Open();
    Q_HistoricoCancelamento.FieldByName("VALOR")->DisplayFormat = QStringLiteral("##,###,##0.00");
}

// A title being added by an invoice window starts without the due dates the
// invoice did not choose, with its collection place and company checked.
void TF_Titulo_Pagar_Detalhe::ChamadaDaNota()
{
    const JanelaNotaEntrada* janela = JanelaNotaAberta();
    if (!janela || janela->Flag() != QLatin1String("Adiciona"))
        return;
    if (janela->InsereDataVencimentoTitulo().isEmpty() && Editado()) {
        Titulo().FieldByName("DATA_VENCIMENTO_ORIGINAL")->Clear();
        Titulo().FieldByName("DATA_VENCIMENTO")->Clear();
    }
    // Nobody has left these fields yet, so their exit rules are called by hand. They read the text
    // on screen, and an empty edit is passed over.
    for (DBEdit* edit : {DBEdit13, DBEdit20})
        if (edit->OnExit)
            edit->OnExit();
    DBDateEdit2->setFocus(Qt::OtherFocusReason);
}

// The goods-return assistant's company, customer and amount.
void TF_Titulo_Pagar_Detalhe::AplicaDevolucao()
{
    // Writes straight into the row, so the caller must have it in edit or insert state; FormShow
    // tests this first.
    Query& t = Titulo();
    t.FieldByName("CODIGO_EMPRESA")->SetAsInteger(lista_.v_EmpresaDevolucao);
    t.FieldByName("CODIGO_FORNECEDOR")->SetAsInteger(lista_.v_ClienteDevolucao);
    // Looks the name up by the code set just above, so that assignment must come first.
    t.FieldByName("RAZAO_SOCIAL_FORNECEDOR")
        ->SetValue(korva::RetornaValorCampo(QStringLiteral("KORVA_MAT.FORNECEDOR"), QStringLiteral("RAZAO_SOCIAL"),
                                            QStringLiteral("CODIGO_FORNECEDOR"), {},
                                            t.FieldByName("CODIGO_FORNECEDOR")->Value()));
    t.FieldByName("VALOR")->SetAsDecimal(lista_.v_ValorDevolucao);
    t.FieldByName("DATA_EMISSAO")->SetAsDateTime(korva::RetornaDataServidor());
    DBEdit1->setFocus(Qt::OtherFocusReason);
}

// Takes a new picture of the state, so a caller that has just changed a flag or the title sees the
// effect at once.
void TF_Titulo_Pagar_Detalhe::AtivaDesativaControle() { RegrasEstadoTitulo(Situacao(), *this).AtivaDesativaControle(); }

void TF_Titulo_Pagar_Detalhe::HabilitaParcelas(bool Habilita) { b_parcela->setEnabled(Habilita); }

// Goes by the key of the list's current row, so it must be called again after the row changes.
void TF_Titulo_Pagar_Detalhe::ReabreTotalAdiantamento()
{
    Q_Total.Close();
    Q_Total.ParamByName(QStringLiteral("Chave"))->SetValue(Titulo().FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value());
    Q_Total.Open();
}

// --- save and close ---------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::B_GravaClick()
{
    Query& t = Titulo();
    // These two checks return without an abort: the window stays open and nothing has been stored
    // or posted.
    if (Vazio(t.FieldByName("NUMERO_TITULO")->AsString())) {
        MessageDlg(QStringLiteral("Numero do Titulo Precisa Ser Preenchido !"), mtError, {mbOK});
        return;
    }
    if (Vazio(t.FieldByName("CODIGO_ESPECIE")->AsString())) {
        MessageDlg(QStringLiteral("Espécie de Título não permitida para o usuário! Por favor, verifique!"), mtError,
                   {mbOK});
        return;
    }
    // A save may be asked for while the row is only being browsed; the post that follows needs it
    // in edit.
    if (t.State() == DataSetState::Browse)
        t.Edit();
    if (lista_.utiliza_devolucao == 1) {
        // The cost rows the post rebuilds go with the title, or not at all.
        GravaDevolvendoCustos([&] {
            platform::db::Transaction transacao(Data_Base());
            Gravar(t);
            transacao.Commit();
        });
        // This branch does its own store and close and returns, so the inherited save does not run
        // as well.
        Close();
        return;
    }
    TF_DetailGrid2::B_GravaClick();
}

void TF_Titulo_Pagar_Detalhe::Grava()
{
    // Wrapping the inherited step here covers the saves before a modality row and at the close
    // too, not just the save button.
    GravaDevolvendoCustos([this] { TF_DetailGrid2::Grava(); });
}

void TF_Titulo_Pagar_Detalhe::GravaDevolvendoCustos(const std::function<void()>& gravacao)
{
    // Cleared before the save, so if it is found true in the handler below, it was set during this
    // save and not by an earlier one.
    custosDeGravacaoPendente_ = false;
    try {
        gravacao();
    } catch (...) {
        // The rollback took the rebuilt rows away: the grid shows what is stored.
        if (custosDeGravacaoPendente_) {
            custosDeGravacaoPendente_ = false;
            // The reload may fail as well, for instance for the same cause. That second error is
            // swallowed so that the caller gets the first one, thrown again below.
            try {
                korva::ReabreQuery(Q_Custo_Titulo_Pagar);
            } catch (...) {
            }
        }
        throw;
    }
    custosDeGravacaoPendente_ = false;
}

void TF_Titulo_Pagar_Detalhe::B_NovoClick()
{
    // The distribution and the apportionment of the current title are settled before the window
    // moves on; after the inherited step the dataset stands on the new title.
    GeraCustoTituloPagar();
    Verifica_Rateio();
    Query& t = Titulo();
    if (t.State() == DataSetState::Browse)
        t.Edit();
    TF_DetailGrid2::B_NovoClick();
    b_parcela->setEnabled(true);
    if (B_Novo->isEnabled() && RG_Origem->isEnabled())
        RG_Origem->setFocus(Qt::OtherFocusReason);
    // Takes back what TravaEmpresa and the origin rules may have done to the company for the
    // previous title: disabled, read-only, coloured, and with the lookup button off.
    DBEdit20->setEnabled(true);
    DBEdit20->SetReadOnly(false);
    Colore(QStringLiteral("DBEdit20"), true);
    ui_->b_Empresa->setEnabled(true);
    for (QWidget* controle : std::initializer_list<QWidget*>{VarezuDBCalcEdit4, DBDateEdit4, edmObservacao,
                                                             edmObservacaoPagEletronico})
        controle->setEnabled(true);
}

void TF_Titulo_Pagar_Detalhe::Gravar(Query& Titulo)
{
    // Stores the title and leaves it in edit, so that the user can go on. The parameter hides the
    // method of the same name, so all of this works on the query passed in.
    try {
        Titulo.Post();
        Titulo.ApplyUpdates();
        Titulo.CommitUpdates();
        Titulo.Edit();
    } catch (...) {
        // After a failed post the row is still in edit or insert. If the post passed and the apply
        // failed, it is in browse state and is put back in edit so that the values can be
        // corrected.
        if (Titulo.State() == DataSetState::Browse)
            Titulo.Edit();
        throw;
    }
}

// Settles unsaved edits, checks the title and frees the fields. Setting the action to caNone and
// returning keeps the window open; that happens when the user cancels the question or the minimum
// term is not met.
void TF_Titulo_Pagar_Detalhe::FormClose(CloseAction& action)
{
    Query& t = Titulo();
    // A dead session can save nothing: the edits are dropped without asking
    // and nothing more is read, so the window closes.
    if (t.GetDatabase() && platform::db::SessaoPerdida(*t.GetDatabase())) {
        TF_DetailGrid2::FormClose(action);
        ui_->Label3->setText(QStringLiteral("Emissão"));
        HabilitaCamposAoFechar();
        return;
    }
    // Looks at both places a change can be: updates already posted to the cache, and values typed
    // into the row but not posted.
    const bool alterado = t.CachedUpdates() && (t.UpdatesPending() || korva::RegistroAlterado(&t));
    if (lista_.utiliza_devolucao == 1) {
        if (alterado && MessageDlg(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mtConfirmation, mbYesNo)
                            == mrYes) {
            // Applied without CommitUpdates, so the title can still count as pending further down,
            // where the minimum term is checked.
            t.Post();
            t.ApplyUpdates();
        }
    } else if (!NO_Update && alterado) {
        switch (MessageDlg(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mtConfirmation,
                           mbYesNoCancel)) {
        case mrYes:
            Grava();
            break;
        case mrNo:
            Cancela();
            // Leaves a mark that the user chose to drop the changes.
            nao_gravou = true;
            break;
        default:
            // The cancel button ends the close here, with the edits untouched.
            action = caNone;
            return;
        }
    }
    // A title opened only for viewing skips the checks below, since nothing in it could be
    // changed.
    if (AtivaOuDesativa) {
        // With an invoice window open the apportionment is not checked at this point.
        if (!JanelaNotaAberta())
            Verifica_Rateio();
        if (gerou_parcela == 1)
            PesquisaListaAposParcelas();
        // Worked out again, since the save, the cancel or the search above may have changed what
        // is pending.
        const bool pendente = t.CachedUpdates() && (t.UpdatesPending() || korva::RegistroAlterado(&t));
        // A title still in edit is left out because its open changes are cancelled at the end of
        // this method.
        if (pendente && !Editado() && !PrazoMinimoAoFechar()) {
            action = caNone;
            return;
        }
    }
    ui_->Label3->setText(QStringLiteral("Emissão"));
    HabilitaCamposAoFechar();
    // Gravar leaves a stored title in edit, and a viewed or refused one may be in edit too; this
    // returns the dataset to browsing before the list goes on with it.
    if (Editado())
        t.Cancel();
}

// After instalments were generated the list shows the open titles of every company.
void TF_Titulo_Pagar_Detalhe::PesquisaListaAposParcelas()
{
    lista_.Q_TituloPagar.Close();
    lista_.Q_TituloPagar.ParamByName(QStringLiteral("CHAVE"))->SetAsInteger(0);
    // Code 0 is the row for all companies that the list adds to its combo box.
    lista_.Combo_Empresa->setCurrentIndex(lista_.Combo_Empresa->findData(0));
    lista_.CheckBox1->setChecked(true);
    lista_.CheckBox2->setChecked(false);
    lista_.CheckBox3->setChecked(false);
    // An empty box gets -1, no selection, because it has no first item.
    lista_.ComboBox1->setCurrentIndex(lista_.ComboBox1->count() > 0 ? 0 : -1);
    lista_.ComboBox2->setCurrentIndex(lista_.ComboBox2->count() > 0 ? 0 : -1);
    lista_.Word_Search->clear();
    // Goes through the button, so the search runs as if the user had asked for it, with the boxes
    // set above; CheckBox4 keeps the user's choice.
    lista_.B_Pesquisa->click();
}

// A stored but uncommitted title (goods-return mode) keeps the smallest term
// of its collection place or commitments, unless it came from a conversion.
bool TF_Titulo_Pagar_Detalhe::PrazoMinimoAoFechar()
{
    // True means the window may close. False comes after a message, with the focus brought to the
    // due date where possible.
    Query& t = Titulo();
    const korva::titulo_pagar::PrazoTitulo prazo = korva::titulo_pagar::PrazoDoTitulo(
        t.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value(), t.FieldByName("CODIGO_EMPRESA")->Value(),
        t.FieldByName("CODIGO_EMPRESA_LOCAL")->Value(), t.FieldByName("DATA_EMISSAO")->AsDateTime().date(),
        t.FieldByName("DATA_VENCIMENTO")->AsDateTime().date());
    if (!prazo.AbaixoDoMinimo())
        return true;
    // Asked only for a title below the minimum, so the usual case costs no extra query. A
    // conversion found here lets the title through whatever its term.
    Q_Conversao.Close();
    Q_Conversao.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
        ->SetValue(t.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value());
    Q_Conversao.Open();
    if (!Q_Conversao.IsEmpty())
        return true;
    MessageDlg(QStringLiteral("O prazo de vencimento deve ser maior que %1 dias!").arg(prazo.minimo), mtInformation,
               {mbOK});
    // The due date is on the first tab, which must be in front before the field can show the
    // focus.
    PageControl1->setCurrentWidget(ui_->TabSheet1);
    if (DBDateEdit2->isEnabled())
        DBDateEdit2->setFocus(Qt::OtherFocusReason);
    return false;
}

void TF_Titulo_Pagar_Detalhe::HabilitaCamposAoFechar()
{
    // Controls are found by their object names. A name that no longer matches the layout is
    // skipped without an error, and that control would stay locked for the next title. The same
    // holds for the other methods that take a name.
    for (const char* nome : kCamposDoFechamento)
        if (auto* controle = findChild<QWidget*>(QLatin1String(nome)))
            controle->setEnabled(true);
}

// --- what the title's rules ask ---------------------------------------------------------

bool TF_Titulo_Pagar_Detalhe::TemDistribuicaoCusto() const
{
    // A closed query counts as no distribution; Active is tested first so that IsEmpty is not
    // asked of a closed one.
    return Q_Custo_Titulo_Pagar.Active() && !Q_Custo_Titulo_Pagar.IsEmpty();
}

void TF_Titulo_Pagar_Detalhe::FocaDataDesconto()
{
    // The rules also run when another window drives the row while this one is not on screen; the
    // focus must not be moved then.
    if (isVisible() && DBDateEdit4->isEnabled())
        korva::FocaControle(DBDateEdit4);
}

void TF_Titulo_Pagar_Detalhe::FocaEspecie()
{
    if (isVisible() && DBEdit15->isEnabled())
        korva::FocaControle(DBEdit15);
}

// Switches and greys the issue date together, since disabling alone does not set the colour used
// for locked fields here.
void TF_Titulo_Pagar_Detalhe::TravaDataEmissao()
{
    DBDateEdit1->setEnabled(false);
    Colore(QStringLiteral("DBDateEdit1"), false);
}

void TF_Titulo_Pagar_Detalhe::TravaEmpresa()
{
    // Read-only and not disabled, so the company can still be focused and its text copied.
    // DBEdit20's enabled state is not touched, and B_NovoClick must undo the two separately.
    DBEdit20->SetReadOnly(true);
    Colore(QStringLiteral("DBEdit20"), false);
    ui_->b_Empresa->setEnabled(false);
}

void TF_Titulo_Pagar_Detalhe::AjustaOrigens(const QString& origem)
{
    // A title whose origin is O keeps it and has the whole group locked; for another origin, O
    // simply cannot be picked. L and A are switched off in both cases.
    if (origem == QLatin1String("O"))
        RG_Origem->setEnabled(false);
    else
        HabilitaOrigem(QStringLiteral("O"), false);
    HabilitaOrigem(QStringLiteral("L"), false);
    HabilitaOrigem(QStringLiteral("A"), false);
}

// --- the controls by name ------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::Habilita(const QString& nome, bool habilitado)
{
    // The name may be that of a control or of an action, and controls are tried first. The areas
    // in kConteineres go through HabilitaControles; the others are switched directly. An unknown
    // name does nothing.
    if (auto* controle = findChild<QWidget*>(nome)) {
        if (kConteineres.contains(nome))
            korva::HabilitaControles(controle, habilitado);
        else
            controle->setEnabled(habilitado);
    } else if (auto* item = findChild<QAction*>(nome)) {
        item->setEnabled(habilitado);
    }
}

// Takes text out of the user's hands without disabling the control. Names of other kinds of
// control, and of actions, are ignored, as they have nothing to type in.
void TF_Titulo_Pagar_Detalhe::SomenteLeitura(const QString& nome, bool somenteLeitura)
{
    QWidget* controle = findChild<QWidget*>(nome);
    if (!controle)
        return;
    if (kConteineres.contains(nome))
        korva::HabilitaEdicao(controle, somenteLeitura ? 0 : 1);
    else if (auto* edit = qobject_cast<DBEdit*>(controle))
        edit->SetReadOnly(somenteLeitura);
    else if (auto* data = qobject_cast<DBDateEdit*>(controle))
        data->SetReadOnly(somenteLeitura);
    else if (auto* memo = qobject_cast<DBMemo*>(controle))
        memo->SetReadOnly(somenteLeitura);
    else if (auto* combo = qobject_cast<DBComboBox*>(controle))
        combo->SetReadOnly(somenteLeitura);
    else if (auto* grupo = qobject_cast<DBRadioGroup*>(controle))
        grupo->SetReadOnly(somenteLeitura);
}

void TF_Titulo_Pagar_Detalhe::Mostra(const QString& nome, bool visivel)
{
    if (auto* controle = findChild<QWidget*>(nome)) {
        // A page of the tab control must be hidden through its tab; hiding the page alone would
        // leave the tab there to be clicked. indexOf gives -1 for a control that is no page, and
        // that one is shown or hidden directly.
        const int aba = PageControl1->indexOf(controle);
        if (aba >= 0)
            PageControl1->setTabVisible(aba, visivel);
        else
            controle->setVisible(visivel);
    } else if (auto* item = findChild<QAction*>(nome)) {
        item->setVisible(visivel);
    }
}

// Changes the look alone: true gives a white field, false the window's button colour, as for a
// locked one. The caller sets the enabled or read-only state separately.
void TF_Titulo_Pagar_Detalhe::Colore(const QString& nome, bool branco)
{
    if (auto* controle = findChild<QWidget*>(nome)) {
        // Works on a copy of the control's palette, so its other colours stay as they are.
        QPalette paleta = controle->palette();
        paleta.setColor(QPalette::Base, branco ? QColor(Qt::white) : palette().color(QPalette::Button));
        controle->setPalette(paleta);
    }
}

bool TF_Titulo_Pagar_Detalhe::Habilitado(const QString& nome) const
{
    // The attribute is also set on a control whose parent is disabled, so true means that the
    // control can really be used and not just that it was not switched off itself. A name that is
    // not found counts as disabled.
    if (const auto* controle = findChild<QWidget*>(nome))
        return !controle->testAttribute(Qt::WA_Disabled);
    if (const auto* item = findChild<QAction*>(nome))
        return item->isEnabled();
    return false;
}

void TF_Titulo_Pagar_Detalhe::HabilitaOrigem(const QString& codigo, bool habilitado)
{
    // The group may have no button for this code, since the items depend on the configuration; the
    // call then does nothing.
    if (QRadioButton* item = RG_Origem->ButtonOf(codigo))
        item->setEnabled(habilitado);
}
