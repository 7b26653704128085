/*
 * Edits one receivable title directly on the current row of the list's query, so the window holds
 * no dataset of its own and the list sees each change at once. The constructor builds the form,
 * binds controls to columns and hooks the exit handlers; FormShow then sets locks and visibility
 * for the title at hand, in an order where later steps override earlier ones. Leaving a field
 * fills its descriptive columns, refuses inactive records and derives bank, account, interest and
 * fine. The commands save the row, send it for approval or split it into instalments, and
 * FormClose refreshes the list according to what was done. Conta, mora, multa and gerou_parcela
 * carry state between these handlers.
 */
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe.h"

#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBDateEdit.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBMemo.h"
#include "platform/ui/data/DBRadioGroup.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/RotinasQuery.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/data/VerificacoesFiscais.h"
#include "src/foundation/forms/AcoesJanela.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/TeclaF3.h"
#include "src/receivables/BotaoOcupado.h"
#include "src/receivables/PaginaComentarios.h"
#include "src/receivables/PaginaHistorico.h"
#include "src/receivables/PaginaNegociacao.h"
#include "src/receivables/PaginaObservacoes.h"
#include "src/receivables/PaginaConversao.h"
#include "src/receivables/PaginaBoleto.h"
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "src/receivables/PaginaComissao.h"
#include "src/receivables/PaginaLucrosPerdas.h"
#include "src/receivables/PaginaSerasa.h"
#include "src/receivables/ComissaoAgentesTitulo.h"
#include "src/receivables/HistCancelamentoBaixaTitulo.h"
#include "src/receivables/SQLPaginasTitulo.h"
#include "src/receivables/RelatorioTituloReceber.h"
#include "src/receivables/U_GerarParcelasContasReceber.h"
#include "src/receivables/U_Titulo_Receber_Novo.h"
#include "src/receivables/PaginaInstrucoesTitulo.h"
#include "src/records/receivables/TituloReceber.h"

#include "ui_U_Titulo_Receber_Novo_Detalhe.h"
#include <QLabel>
#include <QTemporaryDir>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

// Set by the constructor and cleared by the destructor, so it is null while no detail window
// exists. With more than one window it points at the one built last.
TF_Titulo_Receber_Novo_Detalhe* F_Titulo_Receber_Novo_Detalhe = nullptr;

using namespace platform::ui;
using platform::db::DataSetState;
using platform::db::Field;
using platform::db::Query;
namespace tr_ = korva::titulo_receber;
using tr_::CampoTitulo;

namespace {

// The second column is the button's name, which the constructor passes to BotaoDaBarra to find the
// button again; renaming an entry here means renaming it there.
const korva::AcaoJanela kAcoesDetalhe[] = {
    {korva::Detalhe2, "b_parcela", nullptr, "Gerar Parcelas", "Gera as parcelas do Título", {}, nullptr},
    {korva::Detalhe2, "B_EnviarAprovacao", nullptr, "Enviar Aprovação", "Enviar Título para Aprovação", {}, nullptr},
};

// Each edit of the window and the column it shows.
const std::pair<const char*, const char*> kCampos[] = {
    {"DBEdit_Numero", "NUMERO_TITULO"},
    {"edCliente", "CODIGO_CLIENTE"},
    {"edNomeCliente", "RAZAO_SOCIAL_CLIENTE"},
    {"edEmpenho", "CODIGO_EMPENHO"},
    {"edNomeEmpenho", "DESCRICAO_EMPENHO"},
    {"edBanco", "CODIGO_BANCO"},
    {"edNomeBanco", "NOME_BANCO"},
    {"DBEdit30", "CODIGO_EMPRESA"},
    {"edNomeEmpresa", "RAZAO_SOCIAL_EMPRESA"},
    {"edEspecie", "CODIGO_ESPECIE"},
    {"edNomeEspecie", "DESCRICAO_ESPECIE_TITULO"},
    {"edAgente", "CODIGO_REPRESENTANTE"},
    {"edNomeAgente", "RAZAO_SOCIAL_REPRESENTANTE"},
    {"edEspecieCobranca", "ID_ESPECIE_COBRANCA"},
    {"edNomeEspecieCobranca", "DESCRICAO_ESPECIE_COBRANCA"},
    {"DBEdit11", "CODIGO_EMPRESA_LOCAL"},
    {"edNomeLocal", "RAZAO_SOCIAL_EMPRESA_ORIGEM"},
    {"edEmitente", "CODIGO_CLIENTE_EMITENTE"},
    {"edNomeEmitente", "EMITENTE"},
    {"DBEdit15", "CODIGO_OBJETO_CUSTO"},
    {"edNomeObjetoCusto", "DESCRICAO_OBJETO_CUSTO"},
    {"edNumeroConta", "NUMERO_CONTA"},
    {"edNomeConta", "NOME_CONTA_CORRENTE"},
    {"edCedente", "CODIGO_CEDENTE"},
    {"edNomeCedente", "RAZAO_SOCIAL_CEDENTE"},
    {"edUsuarioCriacao", "USUARIO_CRIACAO"},
    {"edDataCriacao", "DATA_CRIACAO"},
    {"edUsuarioAprova", "USUARIO_APROVA"},
    {"edDataAprova", "DATA_APROVA"},
    {"edValor", "VALOR"},
    {"edMulta", "MULTA"},
    {"edMora", "MORA_DIARIA"},
    {"edDesconto", "DESCONTO"},
    {"edDespesas", "DESPESAS"},
    {"edAbatimento", "ABATIMENTO"},
    {"edValorAtualizado", "VALOR_ATUALIZADO"},
    {"edNumeroTituloBanco", "NUMERO_TITULO_BANCO"},
    {"edIndice", "CODIGO_INDICE"},
    {"edNomeIndice", "DESCRICAO_INDICE"},
    {"edCotacaoDia", "COTACAO_DIA"},
    {"edNotaSaida", "NOTA_SAIDA"},
    {"edEspecieNota", "ESPECIE_NOTA"},
    {"edSerieNota", "SERIE_NOTA"},
    {"edBancoCorrespondente", "BANCO_CORRESPONDENTE"},
    {"edNomeBancoCorrespondente", "NOME_BANCO_CORRESPONDENTE"},
    {"edNumeroContaCorres", "NUMERO_CONTA_CORRES"},
    {"edNomeContaCorres", "NOME_CONTA_CORRES"},
    {"edSituacaoAprovacao", "DESCRICAO_SITUACAO_APROVACAO"},
};

// The control of each profile field, and its lookup button.
const std::map<CampoTitulo, std::pair<const char*, const char*>> kControles = {
    {CampoTitulo::Numero, {"DBEdit_Numero", nullptr}},
    {CampoTitulo::Cliente, {"edCliente", "b_cliente"}},
    {CampoTitulo::Agente, {"edAgente", "b_agente"}},
    {CampoTitulo::Empenho, {"edEmpenho", "b_empenho"}},
    {CampoTitulo::ObjetoCusto, {"DBEdit15", "b_objeto_custo"}},
    {CampoTitulo::Especie, {"edEspecie", "b_especie"}},
    {CampoTitulo::EspecieCobranca, {"edEspecieCobranca", "b_especie_cobranca"}},
    {CampoTitulo::Banco, {"edBanco", "b_banco"}},
    {CampoTitulo::Empresa, {"DBEdit30", "b_empresa"}},
    {CampoTitulo::Indice, {"edIndice", "b_indice"}},
    {CampoTitulo::Valor, {"edValor", nullptr}},
    {CampoTitulo::Multa, {"edMulta", nullptr}},
    {CampoTitulo::MoraDiaria, {"edMora", nullptr}},
    {CampoTitulo::Desconto, {"edDesconto", nullptr}},
    {CampoTitulo::Despesas, {"edDespesas", nullptr}},
    {CampoTitulo::Emissao, {"VarezuDBDateTimeEdit1", nullptr}},
    {CampoTitulo::VencimentoOriginal, {"VarezuDBDateTimeEdit2", nullptr}},
    {CampoTitulo::Vencimento, {"edVencimento", nullptr}},
};

// The lookup of each coded field: its button, the column it fills, the rows
// offered (":WordSearch" filters by the typed text) and the column returned.
struct Pesquisa {
    // Object name of the lookup button. It is also the key PesquisaCampo searches by, so it must
    // be unique in the table.
    const char* botao;
    // Column that receives the chosen code. It must be one bound through kCampos, because
    // PesquisaCampo and LigaSaidas use the result of Edit(coluna) without testing it.
    const char* coluna;
    const char* sql;
    // Counted from 1 in the select list: 2 where the code is the second column, 1 for
    // b_especie_cobranca, whose code comes first.
    int retorno;
    // True when the text contains :WordSearch. The two short tables, b_especie and b_indice, are
    // listed whole and have it false.
    bool texto;
};
// PesquisaCampo narrows some of these queries by replacing the literal " ORDER BY 1" or " ORDER BY
// 2" with an extra condition plus the same ordering. The ORDER BY of b_agente, b_empenho and
// b_objeto_custo must therefore stay last, on one line and with its present column number, or the
// replacement finds nothing and the filter is silently left out.
const Pesquisa kPesquisas[] = {
    {"b_cliente", "CODIGO_CLIENTE", R"SQL(SELECT c.razao_social AS "Razão Social", c.codigo_cliente AS "Código", c.cgc AS "CGC"
  FROM korva_fin.cliente c JOIN korva_ven.entidade e ON e.id_entidade = c.id_entidade
 WHERE c.razao_social LIKE :WordSearch ORDER BY 1)SQL", 2, true},
    {"b_emitente", "CODIGO_CLIENTE_EMITENTE", R"SQL(SELECT c.razao_social AS "Razão Social", c.codigo_cliente AS "Código", c.cgc AS "CGC"
  FROM korva_fin.cliente c JOIN korva_ven.entidade e ON e.id_entidade = c.id_entidade
 WHERE c.razao_social LIKE :WordSearch ORDER BY 1)SQL", 2, true},
    {"b_cedente", "CODIGO_CEDENTE", R"SQL(SELECT c.razao_social AS "Razão Social", c.codigo_cliente AS "Código", c.cgc AS "CGC"
  FROM korva_fin.cliente c JOIN korva_ven.entidade e ON e.id_entidade = c.id_entidade
 WHERE c.razao_social LIKE :WordSearch ORDER BY 1)SQL", 2, true},
    {"b_empenho", "CODIGO_EMPENHO", R"SQL(SELECT e.descricao AS "Descrição", e.codigo_empenho AS "Código"
  FROM korva_ger.empenho e JOIN korva_ger.grupo_empenho g ON g.codigo_grupo_empenho = e.codigo_grupo_empenho
 WHERE e.ativo = 1 AND e.tipo_empenho_financeiro = 1 AND g.tipo IN ('R', 'I')
   AND e.descricao LIKE :WordSearch ORDER BY 2)SQL", 2, true},
    {"b_agente", "CODIGO_REPRESENTANTE", R"SQL(SELECT r.razao_social AS "Razão Social", r.codigo_representante AS "Código"
  FROM korva_fin.representante r JOIN korva_ven.entidade e ON e.id_entidade = r.id_entidade
 WHERE r.razao_social LIKE :WordSearch ORDER BY 1)SQL", 2, true},
    {"b_banco", "CODIGO_BANCO", R"SQL(SELECT b.nome AS "Nome", b.codigo_banco AS "Código" FROM korva_fin.banco b
 WHERE b.nome LIKE :WordSearch ORDER BY 1)SQL", 2, true},
    {"b_empresa", "CODIGO_EMPRESA", R"SQL(SELECT e.razao_social AS "Razão Social", e.codigo_empresa AS "Código"
  FROM korva_fis.empresa e WHERE korva.permissao_empresa(e.codigo_empresa) = 1
   AND e.razao_social LIKE :WordSearch ORDER BY 1)SQL", 2, true},
    {"b_local", "CODIGO_EMPRESA_LOCAL", R"SQL(SELECT e.razao_social AS "Razão Social", e.codigo_empresa AS "Código"
  FROM korva_fis.empresa e WHERE korva.permissao_empresa(e.codigo_empresa) = 1
   AND e.razao_social LIKE :WordSearch ORDER BY 1)SQL", 2, true},
    {"b_especie", "CODIGO_ESPECIE", R"SQL(SELECT e.descricao AS "Descrição", e.codigo_especie AS "Código"
  FROM korva_fin.especie_titulo e ORDER BY 1)SQL", 2, false},
    {"b_especie_cobranca", "ID_ESPECIE_COBRANCA", R"SQL(SELECT e.id_especie_cobranca AS "Código", e.descricao AS "Descrição"
  FROM korva_fin.especie_cobranca e WHERE e.descricao LIKE :WordSearch ORDER BY 2)SQL", 1, true},
    {"b_indice", "CODIGO_INDICE", R"SQL(SELECT i.descricao AS "Descrição", i.codigo_indice AS "Código"
  FROM korva_fin.indice i ORDER BY 1)SQL", 2, false},
    {"b_objeto_custo", "CODIGO_OBJETO_CUSTO", R"SQL(SELECT o.descricao AS "Descrição", o.codigo_objeto_custo AS "Código"
  FROM korva_ger.objeto_custo o WHERE o.ativo = 1 AND o.descricao LIKE :WordSearch ORDER BY 1)SQL", 2, true},
};

// Turns a null column into an invalid QVariant, so callers can test isValid() and queries receive
// one form of "no value".
QVariant Valor(const Field* f) { return f->IsNull() ? QVariant() : f->Value(); }
// Blank text counts as empty, but "0" does not: code that treats a zero code as missing has to
// test for it as well, as SaidaCliente does for the assignor.
bool Vazio(const Field* f) { return f->IsNull() || f->AsString().trimmed().isEmpty(); }

// Does not return: Abort unwinds out of the handler that called it, so the statements after a
// refusal never run and callers need no return of their own.
[[noreturn]] void Recusa(const QString& texto, MsgDlgType tipo)
{
    MessageDlg(texto, tipo, {mbOK});
    platform::Abort();
}

// Reads one column of the row whose key equals the value. Callers take an invalid result as "no
// such record", which SaidaAgente and SaidaEmitente rely on to skip the entity check.
QVariant NomeDe(const char* tabela, const char* campo, const char* chave, const QVariant& valor)
{
    return korva::RetornaValorCampo(tabela, campo, chave, {}, valor);
}

}  // namespace

// The list is held by reference and used in nearly every method, so it must outlive this window.
// The order of the body matters: toolbar and form first, then the bindings, then the handlers that
// look controls up through those bindings, and the pages last.
TF_Titulo_Receber_Novo_Detalhe::TF_Titulo_Receber_Novo_Detalhe(TF_Titulo_Receber_Novo& Lista, QObject* owner)
    : TF_DetailGrid2(owner),
      DS_Titulo_Receber(Lista.DS_Titulo_Receber),
      lista_(Lista),
      ui_(std::make_unique<Ui::TF_Titulo_Receber_Novo_Detalhe>())
{
    SetName(QStringLiteral("F_Titulo_Receber_Novo_Detalhe"));
    SetCaption(QStringLiteral("Detalhes do Título a Receber"));
    resize(1200, 700);
    F_Titulo_Receber_Novo_Detalhe = this;

    // The toolbar buttons exist only after this call, so the two BotaoDaBarra lookups have to
    // follow it.
    korva::MontaAcoes(*this, *this, korva::Detalhe2, ToolBar1, nullptr, kAcoesDetalhe, int(std::size(kAcoesDetalhe)));
    b_parcela = korva::BotaoDaBarra(*ToolBar1, "b_parcela");
    B_EnviarAprovacao = korva::BotaoDaBarra(*ToolBar1, "B_EnviarAprovacao");
    // The two commands' captions are longer than a base button.
    for (QToolButton* botao : {b_parcela, B_EnviarAprovacao})
        botao->resize(115, ToolBar1->ButtonHeight());
    // Placed from the other button's right edge, so it must come after the resize: the position
    // would otherwise be computed from the old width and the two would overlap.
    B_EnviarAprovacao->move(b_parcela->geometry().right() + 1, 0);

    // Creates the controls; the ui_ pointers copied below and each findChild by name in this class
    // depend on it having run.
    MontaCorpo(*this, *ui_);
    VarezuDBRadioGroup1 = ui_->VarezuDBRadioGroup1;
    VarezuDBDateTimeEdit1 = ui_->VarezuDBDateTimeEdit1;
    VarezuDBDateTimeEdit2 = ui_->VarezuDBDateTimeEdit2;
    PageControl1 = ui_->PageControl1;
    Panel8 = ui_->Panel8;
    PanelAprovacao = ui_->PanelAprovacao;
    lbValorCNPJ = ui_->lbValorCNPJ;
    lbEmpenho = ui_->lbEmpenho;
    FirstTabField = ui_->DBEdit11;

    // Shown only when the company requires a cost object.
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->DBEdit15, ui_->lbObjetoCusto, ui_->b_objeto_custo,
                                                      ui_->edNomeObjetoCusto})
        w->setVisible(false);
    // Shown by each title's show rules when it needs them; hidden from the
    // start, the window is not first laid out taller than the screen.
    for (QWidget* w : std::initializer_list<QWidget*>{Panel8, PanelAprovacao, ui_->lbDocumentoOrigem,
                                                      ui_->edDocumentoOrigem, ui_->lbCotacaoDia, ui_->edCotacaoDia})
        w->setVisible(false);
    // Must precede LigaSaidas, which dereferences Edit(coluna) unchecked: the map behind Edit is
    // filled here.
    VinculaCampos();
    ItensOrigem();
    LigaSaidas();
    MainTable = &lista_.Q_Titulo_Receber;
    On(b_parcela, &QToolButton::clicked, this, &TF_Titulo_Receber_Novo_Detalhe::b_parcelaClick);
    On(B_EnviarAprovacao, &QToolButton::clicked, this, &TF_Titulo_Receber_Novo_Detalhe::B_EnviarAprovacaoClick);
    // The pages receive functions instead of values, so the key and the company are read when a
    // page needs them and follow whichever row is current, including a title saved after the
    // window was opened.
    paginaComentarios = std::make_unique<PaginaComentarios>(
        *ui_->tsComentarios, [this] { return Valor(Titulo().FieldByName("CHAVE")); },
        [this] { return Valor(Titulo().FieldByName("CODIGO_EMPRESA")); });
    paginaHistorico = std::make_unique<PaginaHistorico>(*ui_->tsHistorico);
    paginaNegociacao = std::make_unique<PaginaNegociacao>(*ui_->tsNegociacao);
    paginaConversao = std::make_unique<PaginaConversao>(*ui_->tsConversao);
    paginaBoleto = std::make_unique<PaginaBoleto>(*ui_->tsBoleto);
    // The title's key is captured by value in the inner callback, so the boleto page is reopened
    // on the title that was issued even if the current row has moved meanwhile.
    EmissaoBoleto = [this](QObject& dono, qint64 titulo, bool habilitaValorDocumento) {
        return EmiteBoletoTitulo(&dono, titulo, habilitaValorDocumento, [this, titulo] { paginaBoleto->AbreBoletos(titulo); });
    };
    // The page only reports which button was pressed; the work is done by this window's handlers.
    // A new Acao needs its own case here, otherwise the press does nothing.
    paginaBoleto->OnAcao = [this](PaginaBoleto::Acao acao) {
        switch (acao) {
        case PaginaBoleto::Acao::Visualiza: btnVisualizaBoletoClick(); break;
        case PaginaBoleto::Acao::Envia: btnEnviaClick(); break;
        case PaginaBoleto::Acao::Atualizar: btnNovoBoletoClick(); break;
        case PaginaBoleto::Acao::Substituir: btnSubstituirBoletoClick(); break;
        case PaginaBoleto::Acao::Complementar: btnComplementarClick(); break;
        }
    };
    paginaComissao = std::make_unique<PaginaComissao>(*ui_->tsComissao);
    paginaSerasa = new PaginaSerasa(*ui_->tsSerasa);
    On(paginaSerasa->btnVisualizaBoletoSerasa, &QToolButton::clicked, this,
       &TF_Titulo_Receber_Novo_Detalhe::btnVisualizaBoletoSerasaClick);
    paginaLucrosPerdas = new PaginaLucrosPerdas(*ui_->tsLucrosPerdas, DS_Titulo_Receber, [this] { SaidaIndiceLucroPerda(); });
    comissaoAgentes = new ComissaoAgentesTitulo(ui_->tsComissao);
    ui_->tsComissao->layout()->addWidget(comissaoAgentes);
    // The cancelled write-offs fill the page the form already has.
    histCancelamentoBaixa = new HistCancelamentoBaixaTitulo(ui_->tsHistCancelamento);
    auto* layoutHistCancelamento = new QVBoxLayout(ui_->tsHistCancelamento);
    layoutHistCancelamento->setContentsMargins(0, 0, 0, 0);
    layoutHistCancelamento->addWidget(histCancelamentoBaixa);
    // The last function lets the page ask for a stored title before it works on lines. It acts
    // only on a title still being inserted and not coming from a return; in the other cases it
    // leaves the row as it is.
    paginaObservacoes = std::make_unique<PaginaObservacoes>(
        *ui_->tsObservacoes, [this] { return Valor(Titulo().FieldByName("CHAVE")); },
        [this] { return titulo_devolucao; },
        [this] {
            // The returns wizard writes its title in its own transaction.
            if (Titulo().State() != DataSetState::Insert || titulo_devolucao)
                return;
            // The pending field's exit runs before the save, so values it derives are part of the
            // row written. Confirma follows Grava, so a save that throws leaves the page's lines
            // unconfirmed, and the final Edit lets the user go on typing in the same title.
            ExecutaOnExit();
            Grava();
            paginaObservacoes->Confirma();
            Titulo().Edit();
        });
    // The invoice lines go with the title's save.
    OnCommit = [this](bool exclusao) {
        // Runs for saves and for deletions alike; on a deletion there are no lines to write.
        // Confirma is not called here but by the callers, once the save has returned.
        if (!exclusao)
            paginaObservacoes->Aplica();
    };
    // Connected near the end because PageControl1Change dereferences the pages created above; a
    // tab change signalled earlier would reach pages that do not exist yet.
    On(PageControl1, &QTabWidget::currentChanged, [this] { PageControl1Change(); });
    PaginaInstrucoes = new PaginaInstrucoesTitulo(*this, *ui_->tsInstrucoes);
}

TF_Titulo_Receber_Novo_Detalhe::~TF_Titulo_Receber_Novo_Detalhe()
{
    // A window built later has already taken the global over; clearing it unconditionally would
    // lose that newer window.
    if (F_Titulo_Receber_Novo_Detalhe == this)
        F_Titulo_Receber_Novo_Detalhe = nullptr;
}

// Hands out the list's own query, writable even from const methods. Closing or reopening it, as
// b_parcelaClick does, therefore also changes what the list shows.
Query& TF_Titulo_Receber_Novo_Detalhe::Titulo() const { return lista_.Q_Titulo_Receber; }

// True while the row accepts writes. Exit handlers test it first, because leaving a field of a
// title that is merely being viewed must not write to the row.
bool TF_Titulo_Receber_Novo_Detalhe::Editado() const
{
    return Titulo().State() == DataSetState::Edit || Titulo().State() == DataSetState::Insert;
}

// Finds an edit by column, not by control name. Only the kCampos columns are registered; the date
// columns, the memo and the origin are bound separately and give nullptr.
DBEdit* TF_Titulo_Receber_Novo_Detalhe::Edit(const char* coluna) const
{
    const auto e = edits_.find(QLatin1String(coluna));
    return e == edits_.end() ? nullptr : e->second;
}

// Throws std::out_of_range for a field missing from kControles, so a CampoTitulo added to a
// profile must be added to that table too.
QWidget* TF_Titulo_Receber_Novo_Detalhe::Controle(CampoTitulo campo) const
{
    return findChild<QWidget*>(QLatin1String(kControles.at(campo).first));
}

void TF_Titulo_Receber_Novo_Detalhe::VinculaCampos()
{
    // Each name must be a DBEdit of the form, as the result is used unchecked. Should two edits
    // show the same column, both would be bound but Edit() would return the later one.
    for (const auto& [nome, coluna] : kCampos) {
        auto* edit = findChild<DBEdit*>(QLatin1String(nome));
        edit->SetDataSource(&DS_Titulo_Receber);
        edit->SetDataField(QLatin1String(coluna));
        edits_[QLatin1String(coluna)] = edit;
    }
    const std::pair<DBDateEdit*, const char*> datas[] = {{ui_->VarezuDBDateTimeEdit1, "DATA_EMISSAO"},
                                                         {ui_->VarezuDBDateTimeEdit2, "DATA_VENCIMENTO_ORIGINAL"},
                                                         {ui_->edVencimento, "DATA_VENCIMENTO"},
                                                         {ui_->edDataDesconto, "DATA_DESCONTO"}};
    for (const auto& [edit, coluna] : datas) {
        edit->SetDataSource(&DS_Titulo_Receber);
        edit->SetDataField(QLatin1String(coluna));
    }
    ui_->edObservacao->SetDataSource(&DS_Titulo_Receber);
    ui_->edObservacao->SetDataField(QStringLiteral("OBSERVACAO"));
    VarezuDBRadioGroup1->SetDataSource(&DS_Titulo_Receber);
    VarezuDBRadioGroup1->SetDataField(QStringLiteral("ORIGEM"));
}

// The second text of each item is the code stored in ORIGEM and compared throughout this class
// ("D", "P", "F" and so on); the first is only the caption. "Mensalidades" exists only where the
// academic module is configured, so ButtonOf("M") can find no button and its callers test for
// that.
void TF_Titulo_Receber_Novo_Detalhe::ItensOrigem()
{
    QList<DBRadioGroup::Item> itens{{QStringLiteral("Diversos"), QStringLiteral("D")},
                                    {QStringLiteral("Previsões"), QStringLiteral("P")},
                                    {QStringLiteral("Faturamento"), QStringLiteral("F")},
                                    {QStringLiteral("Contrato"), QStringLiteral("T")},
                                    {QStringLiteral("Adiantamento"), QStringLiteral("A")}};
    if (korva::RetornaConfig(QStringLiteral("utiliza_academico")).toInt() == 1)
        itens << DBRadioGroup::Item{QStringLiteral("Mensalidades"), QStringLiteral("M")};
    itens << DBRadioGroup::Item{QStringLiteral("Conversão"), QStringLiteral("O")};
    VarezuDBRadioGroup1->SetItems(itens);
}

// Connects the exits, the F3 lookups and the lookup buttons. The handlers stay separate methods
// because they are also called directly, for example by PesquisaCampo after a choice and by
// FormShow.
void TF_Titulo_Receber_Novo_Detalhe::LigaSaidas()
{
    const std::pair<const char*, void (TF_Titulo_Receber_Novo_Detalhe::*)()> saidas[] = {
        {"CODIGO_CLIENTE", &TF_Titulo_Receber_Novo_Detalhe::SaidaCliente},
        {"CODIGO_CEDENTE", &TF_Titulo_Receber_Novo_Detalhe::SaidaCedente},
        {"CODIGO_REPRESENTANTE", &TF_Titulo_Receber_Novo_Detalhe::SaidaAgente},
        {"CODIGO_CLIENTE_EMITENTE", &TF_Titulo_Receber_Novo_Detalhe::SaidaEmitente},
        {"CODIGO_EMPENHO", &TF_Titulo_Receber_Novo_Detalhe::SaidaEmpenho},
        {"CODIGO_OBJETO_CUSTO", &TF_Titulo_Receber_Novo_Detalhe::SaidaObjetoCusto},
        {"CODIGO_BANCO", &TF_Titulo_Receber_Novo_Detalhe::SaidaBanco},
        {"CODIGO_EMPRESA", &TF_Titulo_Receber_Novo_Detalhe::SaidaEmpresa},
        {"CODIGO_EMPRESA_LOCAL", &TF_Titulo_Receber_Novo_Detalhe::SaidaEmpresaLocal},
        {"CODIGO_ESPECIE", &TF_Titulo_Receber_Novo_Detalhe::SaidaEspecie},
        {"ID_ESPECIE_COBRANCA", &TF_Titulo_Receber_Novo_Detalhe::SaidaEspecieCobranca},
        {"VALOR", &TF_Titulo_Receber_Novo_Detalhe::SaidaValor},
        {"CODIGO_INDICE", &TF_Titulo_Receber_Novo_Detalhe::SaidaIndice},
        {"DESCONTO", &TF_Titulo_Receber_Novo_Detalhe::SaidaDesconto},
        {"NUMERO_CONTA", &TF_Titulo_Receber_Novo_Detalhe::SaidaNumeroConta},
    };
    // The member pointer is copied into the closure under its own name: the table is local to this
    // method, and a structured binding cannot be captured directly in C++17.
    for (const auto& [coluna, saida] : saidas)
        Edit(coluna)->OnExit = [this, s = saida] { (this->*s)(); };
    // Records the bank on entry so that SaidaBanco can tell a changed bank from one the user only
    // passed through.
    Edit("CODIGO_BANCO")->OnEnter = [this] { EntradaBanco(); };
    Edit("DESCONTO")->OnEnter = [this] { EntradaDesconto(); };
    // The invoice fields carry the account number's change, exit and F3.
    for (const char* coluna : {"NUMERO_CONTA", "NOTA_SAIDA", "ESPECIE_NOTA", "SERIE_NOTA"}) {
        // Typing only marks the account as to be resolved; the search itself waits for the exit.
        // Changes shown while the row is not being edited, such as those from moving to another
        // title, do not mark it.
        Edit(coluna)->OnChange = [this] {
            if (Editado())
                Conta.PesquisarConta = true;
        };
        // NUMERO_CONTA already has this exit from the table above. The three invoice fields share
        // it, so leaving whichever was changed resolves the account.
        if (qstrcmp(coluna, "NUMERO_CONTA") != 0)
            Edit(coluna)->OnExit = [this] { SaidaNumeroConta(); };
        korva::LigaF3(Edit(coluna), ui_->b_conta);
    }
    VarezuDBDateTimeEdit2->OnExit = [this] { VarezuDBDateTimeEdit2Exit(); };
    VarezuDBRadioGroup1->OnClick = [this] { OrigemAlterada(); };
    // The closure keeps a reference to the table entry, which is valid after the loop because
    // kPesquisas lives as long as the program.
    for (const Pesquisa& p : kPesquisas) {
        auto* botao = findChild<QToolButton*>(QLatin1String(p.botao));
        On(botao, &QToolButton::clicked, [this, &p] { PesquisaCampo(p.botao); });
        korva::LigaF3(Edit(p.coluna), botao);
    }
    On(ui_->b_conta, &QToolButton::clicked, [this] {
        // Column 5 of the account search is the account's internal key, stored in
        // SEQUENCIAL_CONTA_CORRENTE. The number and the name are read again by that key, so the
        // three columns describe the same account.
        const QVariant conta = pesquisaContaCorrente(5);
        if (!conta.isValid() || conta.isNull())
            return;
        Titulo().Edit();
        Titulo().FieldByName("SEQUENCIAL_CONTA_CORRENTE")->SetValue(conta);
        const auto linha = korva::sql::Abre(
            QStringLiteral("SELECT numero_conta, nome FROM korva_fin.conta_corrente WHERE sequencial_conta_corrente = :c"),
            {{"c", conta}});
        Titulo().FieldByName("NUMERO_CONTA")->SetValue(linha->Fields(0)->Value());
        Titulo().FieldByName("NOME_CONTA_CORRENTE")->SetValue(linha->Fields(1)->Value());
        // Lowered last: writing NUMERO_CONTA above may fire the edit's OnChange, which raises the
        // flag, and leaving the field would then search again for an account just chosen.
        Conta.PesquisarConta = false;
    });
}

// --- opening -------------------------------------------------------------------------------

tr_::SituacaoTitulo TF_Titulo_Receber_Novo_Detalhe::Situacao() const
{
    // Collects the facts the profile functions decide on. It queries the database and the
    // configuration on each call, so the answer reflects the present company and user; take the
    // result once and keep it instead of calling it in a loop.
    Query& t = Titulo();
    tr_::SituacaoTitulo s;
    s.novo = t.State() == DataSetState::Insert;
    s.origem = t.FieldByName("ORIGEM")->AsString();
    s.alterarTitulo =
        korva::sql::Valor(QStringLiteral("SELECT alterar_titulo FROM korva_rh.funcionario WHERE username = :usuario"),
                          {{"usuario", korva::RetornaUsuario().trimmed()}})
            .toString() == QLatin1String("1");
    // A null default species becomes 0 through coalesce and counts as zero. When the query gives
    // no valid value, as for a company without parameters, the flag stays false.
    const QVariant especiePadrao = korva::sql::Valor(
        QStringLiteral("SELECT coalesce(codigo_especie_cobranca, 0) FROM korva_fin.parametros WHERE codigo_empresa = :e"),
        {{"e", Valor(t.FieldByName("CODIGO_EMPRESA"))}});
    s.especieCobrancaPadraoZero = especiePadrao.isValid() && especiePadrao.toInt() == 0;
    // Both columns are needed: an integration date alone, or a record number alone, does not make
    // the title count as integrated.
    s.integradoSistemaAntigo = !Vazio(t.FieldByName("DATA_INTEGRACAO")) && !Vazio(t.FieldByName("NUMERO_RECNO_DATAFLEX"));
    s.replicacao = korva::RetornaConfig(QStringLiteral("utiliza_replicacao_dados")).toInt() == 1;
    return s;
}

// Switches one control between writable and read-only and paints its background to match. Edits
// and date edits become read-only; for other widgets only the enabling and the colour apply. A
// null control is accepted, so the result of Controle() can be passed straight in.
void TF_Titulo_Receber_Novo_Detalhe::Escreve(QWidget* controle, bool escreve)
{
    if (!controle)
        return;
    if (auto* edit = qobject_cast<DBEdit*>(controle))
        edit->SetReadOnly(!escreve);
    else if (auto* data = qobject_cast<DBDateEdit*>(controle))
        data->SetReadOnly(!escreve);
    // Read-only is not disabled here: the control is enabled in both cases, so its text can still
    // be reached. As a consequence, Escreve(x, false) re-enables a control that was disabled, and
    // code wanting it disabled must call setEnabled(false) afterwards, as AplicaPerfil and
    // AplicaEspecieCobranca do.
    controle->setEnabled(true);
    QPalette paleta = controle->palette();
    paleta.setColor(QPalette::Base, escreve ? QColor(Qt::white) : palette().color(QPalette::Button));
    controle->setPalette(paleta);
}

// Touches only the fields present in the profile; the others keep their state. A field's lookup
// button follows the field, so a locked code cannot be changed through the search either.
void TF_Titulo_Receber_Novo_Detalhe::AplicaPerfil(const tr_::Perfil& perfil)
{
    for (const auto& [campo, escreve] : perfil) {
        Escreve(Controle(campo), escreve);
        if (const char* botao = kControles.at(campo).second)
            if (auto* b = findChild<QToolButton*>(QLatin1String(botao)))
                b->setEnabled(escreve);
    }
    // The index of the locked profile is disabled, not only read-only.
    if (perfil.count(CampoTitulo::Indice) && !perfil.at(CampoTitulo::Indice))
        Controle(CampoTitulo::Indice)->setEnabled(false);
}

// Locks or releases the title as a whole for the approval cycle. Releasing pretends the title is
// new, so a stored title gets the wider profile of an insertion; locking uses the separate locked
// profile.
void TF_Titulo_Receber_Novo_Detalhe::HabilitaCamposTitulo(bool Habilita)
{
    tr_::SituacaoTitulo s = Situacao();
    if (Habilita) {
        s.novo = true;
        AplicaPerfil(tr_::PerfilDoTitulo(s));
    } else {
        AplicaPerfil(tr_::PerfilTravado(s));
    }
}

// The invoice (or order) a billed title comes from, shown while the origin
// chosen is "Faturamento".
void TF_Titulo_Receber_Novo_Detalhe::MostraDocumentoOrigem()
{
    // The radio group has no value before an origin is chosen or shown, and the stored ORIGEM then
    // answers. While the user is changing the origin the group's value wins over the column.
    const QString escolhida = VarezuDBRadioGroup1->Value();
    const bool faturamento = (escolhida.isEmpty() ? Titulo().FieldByName("ORIGEM")->AsString() : escolhida) == u"F";
    QString documento;
    // Queried only for billed titles; otherwise the text stays empty and clears what a previous
    // title left in the edit. With several related documents the first in order of number is
    // shown.
    if (faturamento)
        documento = korva::sql::Valor(QStringLiteral("SELECT numero_documento FROM korva_fin.v_relacionamento_titulo_receb "
                                                     "WHERE sequencial_titulo_receber = :t AND numero_documento IS NOT NULL "
                                                     "ORDER BY numero_documento LIMIT 1"),
                                      {{"t", Valor(Titulo().FieldByName("SEQUENCIAL_TITULO_RECEBER"))}})
                        .toString();
    ui_->lbDocumentoOrigem->setVisible(faturamento);
    ui_->edDocumentoOrigem->setVisible(faturamento);
    ui_->edDocumentoOrigem->setText(documento);
}

// Prepares the window for the current title. Broadly: load texts and pages, apply the general
// profile, then apply the exceptions one after another. Most exceptions work by undoing what the
// profile enabled, so a new one belongs after AplicaPerfil, and a lock that must win belongs near
// the end.
void TF_Titulo_Receber_Novo_Detalhe::FormShow()
{
    Query& t = Titulo();
    // The window is reused from title to title, so state left by the previous one is reset here.
    // Without this, a pending account search of the last title would run on the first exit in this
    // one.
    Conta.PesquisarConta = false;
    // The rates stay zero until AplicaEspecieCobranca loads them, which happens when the
    // collection species is left.
    mora = multa = platform::Decimal();
    plano_contas_unificado = korva::RetornaConfig(QStringLiteral("plano_contas_unificado")).toInt();
    Conta.nUtilizaEmpresaLocal = korva::RetornaConfig(QStringLiteral("utiliza_empresa_local")).toInt() == 1;
    // The same column is an accounting account or an "empenho" depending on the unified plan. The
    // flag read just above also selects the checks in SaidaEmpenho and the filters in
    // PesquisaCampo, so it must be loaded before either runs.
    lbEmpenho->setText(plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    const QVariant especiePadrao = korva::sql::Valor(
        QStringLiteral("SELECT codigo_especie_cobranca FROM korva_fin.parametros WHERE codigo_empresa = :e"),
        {{"e", Valor(Titulo().FieldByName("CODIGO_EMPRESA"))}});
    ui_->lbEmissao->setText(especiePadrao.isValid() && especiePadrao.toInt() == 0 ? QStringLiteral("Movimento")
                                                                                 : QStringLiteral("Emissão"));
    MostraDocumentoOrigem();
    TF_DetailGrid2::FormShow();
    MainTable = &t;
    const bool novo = t.State() == DataSetState::Insert;
    Panel8->setVisible(!Vazio(t.FieldByName("SEQ_CONTA_CORRESPONDENTE")));
    lbValorCNPJ->setText(NomeDe("KORVA_FIN.CLIENTE", "CGC", "CODIGO_CLIENTE", Valor(t.FieldByName("CODIGO_CLIENTE"))).toString());
    // Pages shown by the installation and the title.
    PageControl1->setTabVisible(
        PageControl1->indexOf(ui_->tsNegociacao),
        paginaNegociacao->Abre(Valor(t.FieldByName("CHAVE")), Valor(t.FieldByName("SEQUENCIAL_BORDERO"))));
    PageControl1->setTabVisible(PageControl1->indexOf(ui_->tsObservacoes),
                                korva::RetornaConfig(QStringLiteral("codigo_cooperativa")).toInt() > 0);
    PageControl1->setTabVisible(PageControl1->indexOf(ui_->tsLucrosPerdas),
                                korva::RetornaConfig(QStringLiteral("controla_lucro_perda")).toInt() == 1);
    PageControl1->setCurrentIndex(0);
    // Has to come before the currency lock further down, which asks this page's Q_Baixa whether
    // the title has receipts.
    paginaHistorico->Abre(Valor(t.FieldByName("CHAVE")));
    paginaHistorico->AbreResumo(Valor(t.FieldByName("CHAVE")), t);
    comissaoAgentes->Abre(Valor(t.FieldByName("CHAVE")));
    histCancelamentoBaixa->Abre(Valor(t.FieldByName("CHAVE")));
    paginaObservacoes->Abre();
    // The exits run once on opening so that names and dependent locks match the stored codes. They
    // write to the row, hence the test for an editable state.
    if (Editado()) {
        if (!Vazio(t.FieldByName("CODIGO_EMPENHO")))
            SaidaEmpenho();
        // Entry and exit in a row make old and new bank equal. With bank 10 stored, OldCodBanco
        // and NewCodBanco are both 10, so SaidaBanco refreshes the bank's name but stops before
        // replacing the title's account with the bank's default one. Calling SaidaBanco alone
        // would compare against the bank of the previous title.
        EntradaBanco();
        SaidaBanco();
    }
    // Called in view state as well: the name is then left alone, but the cost object controls,
    // hidden by the constructor, still appear if the company requires them.
    SaidaEmpresa();

    PaginaInstrucoes->Abre();
    TravaDescontoPorInstrucao();
    AtualizaDataDesconto();
    // Escreve enables each control it touches, so the profile must be applied before the specific
    // locks that follow, otherwise it would undo them.
    AplicaPerfil(tr_::PerfilDoTitulo(Situacao()));
    const QString origem = t.FieldByName("ORIGEM")->AsString();
    if (origem == QLatin1String("D") && !Vazio(t.FieldByName("ID_ESPECIE_COBRANCA"))) {
        // For a "Diversos" title the bank belongs to the collection species when that species is
        // of type "CO", so it is disabled here. A title with a correspondent bank is the exception
        // and keeps the bank open.
        const bool trava =
            NomeDe("KORVA_FIN.ESPECIE_COBRANCA", "TIPO", "ID_ESPECIE_COBRANCA", Valor(t.FieldByName("ID_ESPECIE_COBRANCA")))
                    .toString() == QLatin1String("CO") &&
            Vazio(t.FieldByName("BANCO_CORRESPONDENTE"));
        Controle(CampoTitulo::Banco)->setEnabled(!trava);
        findChild<QToolButton*>(QStringLiteral("b_banco"))->setEnabled(!trava);
    }
    // Both flags tell FormClose what to refresh in the list, and gerou_parcela also lets the
    // original due date set the current one. They concern one showing of the window only.
    gerou_parcela = 0;
    gerou_abatimento_integral = 0;
    // Two cases open the number: a record number from the old system by itself, or an integration
    // date together with origin "F". An integration date with another origin leaves the number as
    // the profile set it.
    if (!novo && korva::RetornaConfig(QStringLiteral("calculo_faturamento")).toString() == QLatin1String("METODO_C")) {
        // A title taken in from the old system keeps its number editable.
        const auto antigo = korva::sql::Abre(
            QStringLiteral("SELECT numero_recno_dataflex, data_integracao, origem FROM korva_fin.titulo_receber "
                           "WHERE sequencial_titulo_receber = :t"),
            {{"t", Valor(t.FieldByName("CHAVE"))}});
        if (!antigo->IsEmpty() && (!Vazio(antigo->Fields(0)) ||
                                   (!Vazio(antigo->Fields(1)) && antigo->Fields(2)->AsString() == QLatin1String("F"))))
            Escreve(ui_->DBEdit_Numero, true);
    }
    const bool contaVisivel = korva::RetornaConfig(QStringLiteral("conta_corrente_titulo_receber")).toInt() == 1;
    for (const char* nome : {"edNumeroConta", "b_conta", "edNomeConta", "lbConta"})
        findChild<QWidget*>(QLatin1String(nome))->setVisible(contaVisivel);
    // A title with receipts (any line of its receipt history) keeps its currency.
    if (auto* botaoIndice = findChild<QToolButton*>(QStringLiteral("b_indice")); botaoIndice->isEnabled()) {
        // Tested only when the profile left the button enabled, so this step can tighten the
        // currency lock but never loosen it.
        const bool semRecebimento = paginaHistorico->Q_Baixa.IsEmpty();
        Controle(CampoTitulo::Indice)->setEnabled(semRecebimento);
        botaoIndice->setEnabled(semRecebimento);
    }
    // A title tied to an advance reimbursement cannot change its customer. Insertion is left out,
    // since the link is looked up by the title's key.
    if (t.State() == DataSetState::Edit &&
        korva::sql::Existe(
            QStringLiteral("SELECT 1 FROM korva_fin.adiantamento_resarcimento WHERE sequencial_titulo_receber = :t"),
            {{"t", Valor(t.FieldByName("CHAVE"))}})) {
        Escreve(Controle(CampoTitulo::Cliente), false);
        findChild<QToolButton*>(QStringLiteral("b_cliente"))->setEnabled(false);
    }
    // Starting point for ValidaContaCorrente, which receives Conta and can compare the row with
    // the bank and account the title was opened with. LembraBancoConta moves this starting point
    // later.
    Conta.old_banco = Valor(t.FieldByName("CODIGO_BANCO"));
    Conta.old_conta = Valor(t.FieldByName("SEQUENCIAL_CONTA_CORRENTE"));
    // A new title may be "Diversos" or "Previsões" only; a stored one keeps its origin.
    for (const QString& codigo : {QStringLiteral("D"), QStringLiteral("P"), QStringLiteral("F"), QStringLiteral("T"),
                                  QStringLiteral("A"), QStringLiteral("M"), QStringLiteral("O")})
        if (QRadioButton* botao = VarezuDBRadioGroup1->ButtonOf(codigo))
            botao->setEnabled(novo && origem != QLatin1String("F") &&
                              (codigo == QLatin1String("D") || codigo == QLatin1String("P")));
    TravaEmpresaLocalPorInstrucao();
    // A title of a load list keeps its origin, customer and companies.
    if (t.FieldByName("SEQUENCIAL_ROMANEIO")->AsLargeInt() != 0) {
        // Disabling the whole group also covers buttons enabled one by one above. The other branch
        // must enable it again, because the window may have shown a title of a load list before.
        VarezuDBRadioGroup1->setEnabled(false);
        for (const char* nome : {"edCliente", "b_cliente", "DBEdit11", "b_local", "DBEdit30", "b_empresa"})
            findChild<QWidget*>(QLatin1String(nome))->setEnabled(false);
    } else {
        VarezuDBRadioGroup1->setEnabled(true);
    }
    // Decides the issuer for "Diversos" only; for the other origins the state already set remains.
    // OrigemAlterada settles it again when the user changes the origin.
    if (VarezuDBRadioGroup1->Value() == QLatin1String("D")) {
        const bool emitente = korva::RetornaConfig(QStringLiteral("utiliza_emitente_titulo")).toInt() != 0;
        ui_->edEmitente->setEnabled(emitente);
        ui_->b_emitente->setEnabled(emitente);
    }
    const bool estrangeira = !Vazio(t.FieldByName("CODIGO_INDICE")) &&
                             t.FieldByName("CODIGO_INDICE")->AsString() !=
                                 korva::RetornaConfig(QStringLiteral("moeda_nacional")).toString();
    for (const char* nome : {"lbCotacaoDia", "edCotacaoDia"})
        findChild<QWidget*>(QLatin1String(nome))->setVisible(estrangeira);
    MostraCifrasMoedaNacional();
    // When the window is opened only to print a boleto from the list, the focus is left where it
    // is.
    if (!ImpressaoBoletoPelaTelaTituloReceber)
        FocaPrimeiroCampo();
    paginaComentarios->NovoDialogo(this);
    // Comes after the profile on purpose: the list has the last word on whether the issue date can
    // be changed.
    Escreve(VarezuDBDateTimeEdit1, lista_.habilitarDataEmissao(t));
    HabilitaEnvioAprovacao();
    // A manual "Diversos" title can be edited only while its approval situation is "P"; once sent
    // or decided it opens locked. This stays at the end because the steps before it can enable
    // controls and would break the lock.
    if (t.FieldByName("MANUAL")->AsInteger() == 1 && origem == QLatin1String("D") &&
        t.FieldByName("SITUACAO_APROVACAO")->AsString() != QLatin1String("P"))
        HabilitaCamposTitulo(false);
}

// The national symbol beside the amounts tells them apart from a title in another currency.
void TF_Titulo_Receber_Novo_Detalhe::MostraCifrasMoedaNacional()
{
    Query& t = Titulo();
    const QString nacional = korva::RetornaConfig(QStringLiteral("moeda_nacional")).toString();
    // The title counts as foreign when it has a currency and that code differs from the configured
    // national one; no currency means national. For a national title the three labels receive the
    // symbol but stay hidden.
    const bool estrangeira = !Vazio(t.FieldByName("CODIGO_INDICE")) && t.FieldByName("CODIGO_INDICE")->AsString() != nacional;
    const QString cifra = korva::sql::Valor(QStringLiteral("SELECT /*PRG #4050*/ i.cifra FROM korva_fin.indice i "
                                                           "JOIN korva.config_korva c ON c.moeda_nacional = i.codigo_indice"))
                              .toString();
    for (const char* nome : {"lbCifraDespesas", "lbCifraAbatimento", "lbCifraValorAtualizado"}) {
        auto* rotulo = findChild<QLabel*>(QLatin1String(nome));
        rotulo->setText(cifra);
        rotulo->setVisible(estrangeira);
    }
}

// Loads the data of the page being entered, so pages the user does not open cost no queries.
// SaidaEspecieCobranca also calls it without any tab change, so each step must tolerate being
// repeated on the same page.
void TF_Titulo_Receber_Novo_Detalhe::PageControl1Change()
{
    // Done whatever page is entered, before comissaoAgentes is shown or hidden below: that
    // decision reads whether the transfer panel is hidden, and the commission page's Abre may
    // alter it in between.
    paginaComissao->Recolhe();
    const QVariant chave = Valor(Titulo().FieldByName("CHAVE"));
    if (PageControl1->currentWidget() == ui_->tsComentarios)
        paginaComentarios->Abre();
    if (PageControl1->currentWidget() == ui_->tsBoleto) {
        paginaBoleto->Atualiza(chave, Valor(Titulo().FieldByName("ID_ESPECIE_COBRANCA")));
        // A null key converts to 0 here, whereas Atualiza receives it as an invalid value.
        paginaBoleto->AbreBoletos(chave.toLongLong());
    }
    if (PageControl1->currentWidget() == ui_->tsConversao)
        paginaConversao->Abre(chave);
    if (PageControl1->currentWidget() == ui_->tsSerasa)
        paginaSerasa->Abre(chave);
    if (PageControl1->currentWidget() == ui_->tsComissao)
        paginaComissao->Abre(chave);
    // The transfer panel, when shown, fills the page in place of the list.
    comissaoAgentes->setVisible(paginaComissao->pnComissaoTransferida->isHidden());
    if (PageControl1->currentWidget() == ui_->tsNegociacao)
        paginaNegociacao->Entra(Titulo().FieldByName("RETORNADO_CARTEIRA_COBRANC")->AsInteger() == 1);
    // Instructions are edited on one of the tabs and can lock fields on another, so the locks are
    // worked out again at each change of page.
    AplicaCamposDaInstrucao();
    // The day's quotation is applied to the open amount; a null amount is passed as zero.
    paginaHistorico->AplicaCotacaoDoDia(
        Titulo().FieldByName("VALOR_ABERTO")->IsNull() ? platform::Decimal() : Titulo().FieldByName("VALOR_ABERTO")->AsDecimal());
}

void TF_Titulo_Receber_Novo_Detalhe::VerificaSituacaoNota(double chave)
{
    korva::titulo_receber::VerificaSituacaoNota(chave, ImpressaoBoletoPelaTelaTituloReceber);
}

bool TF_Titulo_Receber_Novo_Detalhe::Mostrando() const { return isVisible(); }

void TF_Titulo_Receber_Novo_Detalhe::DesabilitaOrigens(const QStringList& origens)
{
    // Codes without a button are skipped, so callers may name origins this installation does not
    // offer, such as "M" without the academic module. It only disables; enabling is done by
    // FormShow.
    for (const QString& codigo : origens)
        if (QRadioButton* botao = VarezuDBRadioGroup1->ButtonOf(codigo))
            botao->setEnabled(false);
}

// The approval button and panel appear only when three things hold: the company requires approval
// of manual titles, the title is manual, and the origin now chosen is "Diversos". It reads the
// radio group and not the column, so it follows the user's choice before the save.
void TF_Titulo_Receber_Novo_Detalhe::HabilitaEnvioAprovacao()
{
    Query& t = Titulo();
    const bool obrigatoria =
        korva::sql::Valor(QStringLiteral("SELECT obrig_aprov_receber_manuais FROM korva_fin.parametros "
                                         "WHERE codigo_empresa = :e"),
                          {{"e", Valor(t.FieldByName("CODIGO_EMPRESA"))}})
            .toInt() == 1;
    const bool mostra = obrigatoria && t.FieldByName("MANUAL")->AsInteger() == 1 &&
                        VarezuDBRadioGroup1->Value() == QLatin1String("D");
    B_EnviarAprovacao->setVisible(mostra);
    PanelAprovacao->setVisible(mostra);
    if (!mostra)
        return;
    CorSituacaoAprovacao();
    const bool pendente = t.FieldByName("SITUACAO_APROVACAO")->AsString() == QLatin1String("P");
    // The caption is more than text: B_EnviarAprovacaoClick compares it with "Enviar Aprovação" to
    // decide between sending and returning. Changing the wording here without changing it there
    // would turn each click into a return.
    B_EnviarAprovacao->setText(pendente ? QStringLiteral("Enviar Aprovação") : QStringLiteral("Retornar Edição"));
    B_EnviarAprovacao->setToolTip(pendente ? QStringLiteral("Enviar Título para Aprovação")
                                           : QStringLiteral("Retornar Enviar Título Edição"));
}

// --- field exits ------------------------------------------------------------------------

void TF_Titulo_Receber_Novo_Detalhe::VerificaEntidade(const QVariant& codigo, const char* tabela, const char* chave,
                                                      const QString& mensagem)
{
    const QVariant entidade = NomeDe(tabela, "ID_ENTIDADE", chave, codigo);
    if (!entidade.isValid())
        throw platform::Exception(QStringLiteral("Entidade não encontrada para o código %1.").arg(codigo.toString()));
    if (korva::EntidadeAtiva(entidade.toLongLong()) != 1)
        Recusa(mensagem, mtError);
}

// The edit's text is tested instead of the column, so an emptied edit does nothing. The name goes
// into the row before the entity is checked, so for an inactive customer it is already displayed
// when the exit aborts.
void TF_Titulo_Receber_Novo_Detalhe::SaidaCliente()
{
    Query& t = Titulo();
    if (Edit("CODIGO_CLIENTE")->text().trimmed().isEmpty() || !Editado())
        return;
    const QVariant cliente = Valor(t.FieldByName("CODIGO_CLIENTE"));
    t.FieldByName("RAZAO_SOCIAL_CLIENTE")->SetValue(NomeDe("KORVA_FIN.CLIENTE", "RAZAO_SOCIAL", "CODIGO_CLIENTE", cliente));
    VerificaEntidade(cliente, "KORVA_FIN.CLIENTE", "CODIGO_CLIENTE",
                     QStringLiteral("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de "
                                    "Entidades! "));
    lbValorCNPJ->setText(NomeDe("KORVA_FIN.CLIENTE", "CGC", "CODIGO_CLIENTE", cliente).toString());
    // The assignor defaults to the customer when it is missing or 0, and never replaces one
    // already chosen. With customer 50 and assignor 0, the assignor becomes 50 and SaidaCedente
    // fills its name; with assignor 70 nothing changes.
    if (Vazio(t.FieldByName("CODIGO_CEDENTE")) || t.FieldByName("CODIGO_CEDENTE")->AsLargeInt() == 0) {
        t.FieldByName("CODIGO_CEDENTE")->SetValue(cliente);
        SaidaCedente();
    }
}

void TF_Titulo_Receber_Novo_Detalhe::SaidaCedente()
{
    Query& t = Titulo();
    if (Vazio(t.FieldByName("CODIGO_CEDENTE")) || !Editado())
        return;
    const QVariant cedente = Valor(t.FieldByName("CODIGO_CEDENTE"));
    t.FieldByName("RAZAO_SOCIAL_CEDENTE")->SetValue(NomeDe("KORVA_FIN.CLIENTE", "RAZAO_SOCIAL", "CODIGO_CLIENTE", cedente));
    VerificaEntidade(cedente, "KORVA_FIN.CLIENTE", "CODIGO_CLIENTE",
                     QStringLiteral("Atenção! Esse Cedente encontra-se inativado no Sistema. Verificar o Cadastro de "
                                    "Entidades! "));
}

// An empty or unknown code clears the name and ends there. The entity check runs only when a name
// was found, because VerificaEntidade throws for a code without an entity and the agent may be
// left blank.
void TF_Titulo_Receber_Novo_Detalhe::SaidaAgente()
{
    Query& t = Titulo();
    if (!Editado())
        return;
    const QVariant agente = Valor(t.FieldByName("CODIGO_REPRESENTANTE"));
    const QVariant nome = NomeDe("KORVA_FIN.REPRESENTANTE", "RAZAO_SOCIAL", "CODIGO_REPRESENTANTE", agente);
    t.FieldByName("RAZAO_SOCIAL_REPRESENTANTE")->SetValue(nome);
    if (nome.isValid())
        VerificaEntidade(agente, "KORVA_FIN.REPRESENTANTE", "CODIGO_REPRESENTANTE",
                         QStringLiteral("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro "
                                        "de Entidades! "));
}

// Works like SaidaAgente: a code that finds no customer just leaves EMITENTE empty, and the entity
// is checked only when a name was found.
void TF_Titulo_Receber_Novo_Detalhe::SaidaEmitente()
{
    Query& t = Titulo();
    if (!Editado())
        return;
    const QVariant emitente = Valor(t.FieldByName("CODIGO_CLIENTE_EMITENTE"));
    const QVariant nome = NomeDe("KORVA_FIN.CLIENTE", "RAZAO_SOCIAL", "CODIGO_CLIENTE", emitente);
    t.FieldByName("EMITENTE")->SetValue(nome);
    if (nome.isValid())
        VerificaEntidade(emitente, "KORVA_FIN.CLIENTE", "CODIGO_CLIENTE",
                         QStringLiteral("Atenção! Esse Emitente encontra-se inativado no Sistema. Verificar o "
                                        "Cadastro de Entidades! "));
}

// Fills the description and refuses codes that cannot receive entries. With the unified plan the
// code is an accounting account and must be of the last level, active and enabled for finance;
// without it only the last two tests apply.
void TF_Titulo_Receber_Novo_Detalhe::SaidaEmpenho()
{
    Query& t = Titulo();
    if (Vazio(t.FieldByName("CODIGO_EMPENHO")) || !Editado())
        return;
    const QString codigo = t.FieldByName("CODIGO_EMPENHO")->AsString();
    t.FieldByName("DESCRICAO_EMPENHO")->SetValue(NomeDe("KORVA_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO", codigo));
    // Abort ends the method, which the tests below count on: after the refusal for an empty
    // result, the next line reads a field of that same result.
    auto recusa = [this](const QString& texto) {
        MessageDlg(texto, mtWarning, {mbOK});
        if (DBEdit* e = Edit("CODIGO_EMPENHO"); e && e->isVisible())
            e->setFocus();
        platform::Abort();
    };
    // Run for its effect on the cost object, which it sets, frees or clears according to the
    // account; the returned details are not needed here. It precedes the refusals, so the cost
    // object is already adjusted when an account is turned down.
    if (plano_contas_unificado == 1)
        VerificaContaContabil(codigo);
    if (plano_contas_unificado != 0) {
        // The account may belong to the title's company or to the company it is a branch of. If
        // korva_fis.filial links branch 3 to company 1, a title of company 3 accepts accounts of 1
        // as well as its own.
        const auto linha = korva::sql::Abre(QStringLiteral(R"SQL(SELECT pkg_conta_contabil.possui_filhos(cc.codigo_conta_contabil) AS filhos,
       e.ativo, e.tipo_empenho_financeiro
  FROM korva_ger.empenho e
  JOIN korva_fis.conta_contabil cc ON cc.conta = e.codigo_empenho
 WHERE e.codigo_empenho = :empenho
   AND (cc.codigo_empresa = :empresa
        OR cc.codigo_empresa IN (SELECT f.codigo_empresa FROM korva_fis.filial f WHERE f.codigo_empresa_filial = :empresa))
 LIMIT 1)SQL"),
                                            {{"empenho", codigo}, {"empresa", Valor(t.FieldByName("CODIGO_EMPRESA"))}});
        // Tested first so that a summary account gets its own message. The IsEmpty guard is needed
        // because a missing account is only refused by the next test.
        if (!linha->IsEmpty() && linha->FieldByName("FILHOS")->AsInteger() == 1)
            recusa(QStringLiteral("Não pode haver lançamentos para conta %1 porque ela não é do Ultimo Nível").arg(codigo));
        if (linha->IsEmpty() || linha->FieldByName("ATIVO")->AsInteger() == 0)
            recusa(QStringLiteral("Conta Contábil Desativada!!"));
        if (linha->FieldByName("TIPO_EMPENHO_FINANCEIRO")->AsInteger() == 0)
            recusa(QStringLiteral("Conta Contábil não ativada para Financeiro!!"));
        return;
    }
    const auto linha = korva::sql::Abre(
        QStringLiteral("SELECT ativo, tipo_empenho_financeiro FROM korva_ger.empenho WHERE codigo_empenho = :empenho"),
        {{"empenho", codigo}});
    if (linha->IsEmpty() || linha->FieldByName("ATIVO")->AsInteger() == 0)
        recusa(QStringLiteral("Empenho Desativado!!"));
    if (linha->FieldByName("TIPO_EMPENHO_FINANCEIRO")->AsInteger() == 0)
        recusa(QStringLiteral("Empenho não ativado para Financeiro!!"));
}

// The description is written only while editing, but the active check runs in any state. A code
// that finds no record gives 0 on conversion and is refused with the same message as an inactive
// one.
void TF_Titulo_Receber_Novo_Detalhe::SaidaObjetoCusto()
{
    Query& t = Titulo();
    if (Vazio(t.FieldByName("CODIGO_OBJETO_CUSTO")))
        return;
    const QVariant objeto = Valor(t.FieldByName("CODIGO_OBJETO_CUSTO"));
    if (Editado())
        t.FieldByName("DESCRICAO_OBJETO_CUSTO")
            ->SetValue(NomeDe("KORVA_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO", objeto));
    if (NomeDe("KORVA_GER.OBJETO_CUSTO", "ATIVO", "CODIGO_OBJETO_CUSTO", objeto).toInt() != 1) {
        MessageDlg(QStringLiteral("Objeto de Custo Desativado!!"), mtWarning, {mbOK});
        ui_->DBEdit15->setFocus();
        platform::Abort();
    }
}

void TF_Titulo_Receber_Novo_Detalhe::EntradaBanco()
{
    const Field* banco = Titulo().FieldByName("CODIGO_BANCO");
    OldCodBanco = banco->IsNull() ? QVariant(0) : banco->Value();
}

// Updates the bank's name on each exit, but swaps the current account only when the bank really
// changed since EntradaBanco and the installation uses accounts on titles.
void TF_Titulo_Receber_Novo_Detalhe::SaidaBanco()
{
    Query& t = Titulo();
    const Field* banco = t.FieldByName("CODIGO_BANCO");
    NewCodBanco = banco->IsNull() ? QVariant(0) : banco->Value();
    if (!Editado() || banco->IsNull())
        return;
    t.FieldByName("NOME_BANCO")->SetValue(NomeDe("KORVA_FIN.BANCO", "NOME", "CODIGO_BANCO", banco->Value()));
    // Compared as text, so the two variants need not have the same type. Leaving bank 10 unchanged
    // stops here and keeps an account picked by hand; changing 10 to 20 goes on to the default
    // account of bank 20.
    if (korva::RetornaConfig(QStringLiteral("conta_corrente_titulo_receber")).toInt() != 1 ||
        NewCodBanco.toString() == OldCodBanco.toString())
        return;
    // When the bank has no default account, the account already on the title is left untouched.
    // The three columns are written together so that key, number and name keep describing one
    // account.
    if (const auto conta = tr_::ContaPadraoDoBanco(banco->Value(), Valor(t.FieldByName("CODIGO_EMPRESA")),
                                                   Conta.nUtilizaEmpresaLocal)) {
        t.FieldByName("SEQUENCIAL_CONTA_CORRENTE")->SetValue(conta->sequencial);
        t.FieldByName("NUMERO_CONTA")->SetValue(conta->numero);
        t.FieldByName("NOME_CONTA_CORRENTE")->SetValue(conta->nome);
    }
}

// The name is refreshed only while editing, but the company's requirement for a cost object is
// checked in any state, because FormShow also uses this method to reveal those controls.
void TF_Titulo_Receber_Novo_Detalhe::SaidaEmpresa()
{
    Query& t = Titulo();
    if (Editado())
        t.FieldByName("RAZAO_SOCIAL_EMPRESA")
            ->SetValue(NomeDe("KORVA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", Valor(t.FieldByName("CODIGO_EMPRESA"))));
    const bool obrigatorio =
        korva::sql::Valor(QStringLiteral("SELECT obrigatorio_objeto_custo FROM korva_fin.parametros WHERE codigo_empresa = :e"),
                          {{"e", Valor(t.FieldByName("CODIGO_EMPRESA"))}})
            .toInt() == 1;
    if (obrigatorio)
        for (const char* nome : {"DBEdit15", "lbObjetoCusto", "b_objeto_custo", "edNomeObjetoCusto"})
            findChild<QWidget*>(QLatin1String(nome))->setVisible(true);
}

void TF_Titulo_Receber_Novo_Detalhe::SaidaEmpresaLocal()
{
    Query& t = Titulo();
    if (!Editado())
        return;
    t.FieldByName("RAZAO_SOCIAL_EMPRESA_ORIGEM")
        ->SetValue(NomeDe("KORVA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", Valor(t.FieldByName("CODIGO_EMPRESA_LOCAL"))));
}

void TF_Titulo_Receber_Novo_Detalhe::SaidaEspecie()
{
    Query& t = Titulo();
    if (!Editado())
        return;
    t.FieldByName("DESCRICAO_ESPECIE_TITULO")
        ->SetValue(NomeDe("KORVA_FIN.ESPECIE_TITULO", "DESCRICAO", "CODIGO_ESPECIE", t.FieldByName("CODIGO_ESPECIE")->AsString()));
}

// The key and its two display columns are cleared together; clearing only the number would leave
// the title tied to the old account through the key. The row must already be in an editable state.
void TF_Titulo_Receber_Novo_Detalhe::LimpaContaCorrente()
{
    for (const char* nome : {"SEQUENCIAL_CONTA_CORRENTE", "NUMERO_CONTA", "NOME_CONTA_CORRENTE"})
        Titulo().FieldByName(QLatin1String(nome))->Clear();
}

void TF_Titulo_Receber_Novo_Detalhe::SaidaEspecieCobranca()
{
    Query& t = Titulo();
    if (!Editado())
        return;
    const QVariant especie = Valor(t.FieldByName("ID_ESPECIE_COBRANCA"));
    t.FieldByName("DESCRICAO_ESPECIE_COBRANCA")
        ->SetValue(especie.isValid() ? NomeDe("KORVA_FIN.ESPECIE_COBRANCA", "DESCRICAO", "ID_ESPECIE_COBRANCA", especie)
                                     : QVariant(QStringLiteral("< Todos >")));
    AplicaEspecieCobranca(especie);
    // The species decides which boleto buttons are usable and the page locks.
    PageControl1Change();
}

// A species of type "CO" dictates the bank and the rates; the others leave them to the user. This
// holds for "Diversos" titles only: for other origins the four controls are simply released, and
// the account and rates are not touched.
void TF_Titulo_Receber_Novo_Detalhe::AplicaEspecieCobranca(const QVariant& especie)
{
    Query& t = Titulo();
    auto* banco = Controle(CampoTitulo::Banco);
    auto* botaoBanco = findChild<QToolButton*>(QStringLiteral("b_banco"));
    if (VarezuDBRadioGroup1->Value() != QLatin1String("D")) {
        for (QWidget* w : {banco, static_cast<QWidget*>(botaoBanco), Controle(CampoTitulo::MoraDiaria), Controle(CampoTitulo::Multa)})
            Escreve(w, true);
        return;
    }
    const auto linha = korva::sql::Abre(QStringLiteral(R"SQL(SELECT tipo, codigo_banco, coalesce(percentual_mora_diaria, 0),
       coalesce(multa, 0)
  FROM korva_fin.especie_cobranca WHERE id_especie_cobranca = :e)SQL"),
                                        {{"e", especie}});
    // The account is cleared whichever species was chosen, since it belonged to the former bank.
    // It has to happen before SaidaBanco below, which may write the new bank's default account.
    LimpaContaCorrente();
    // Also covers a blank or unknown species, which finds no row. Zeroing the rates keeps
    // SaidaValor from computing interest with those of the species chosen before.
    if (linha->IsEmpty() || linha->Fields(0)->AsString() != QLatin1String("CO")) {
        Escreve(banco, true);
        botaoBanco->setEnabled(true);
        mora = multa = platform::Decimal();
        Escreve(Controle(CampoTitulo::MoraDiaria), true);
        Escreve(Controle(CampoTitulo::Multa), true);
        return;
    }
    // Order matters in these three steps. With bank 10 before and a species on bank 20, SaidaBanco
    // sees 10 against 20 and loads the default account of 20; EntradaBanco then records 20 as the
    // old bank, so a later exit does not count the same change again.
    t.FieldByName("CODIGO_BANCO")->SetValue(linha->Fields(1)->Value());
    SaidaBanco();
    EntradaBanco();
    // Escreve sets read-only and the colour but also enables the control, so the disabling has to
    // come after it.
    Escreve(banco, false);
    banco->setEnabled(false);
    botaoBanco->setEnabled(false);
    // Kept in the window and not yet written to the title: the amounts depend on VALOR, and
    // SaidaValor computes them.
    mora = linha->Fields(2)->AsDecimal();
    multa = linha->Fields(3)->AsDecimal();
}

// Does two separate things: for a title being inserted it fills the converted amounts the database
// has not computed yet, and for an editable "Diversos" title it derives interest and fine from the
// species' rates.
void TF_Titulo_Receber_Novo_Detalhe::SaidaValor()
{
    Query& t = Titulo();
    if (t.State() == DataSetState::Insert) {
        // Display values of the row; the title stores VALOR alone.
        const QVariant indice = Valor(t.FieldByName("CODIGO_INDICE"));
        const platform::Decimal valor = t.FieldByName("VALOR")->AsDecimal();
        const platform::Decimal cotacao = CotacaoIndice(indice);
        // Example with value 100 and a quotation of 5: the open, converted and updated amounts
        // become 500 and VALOR_TOTAL_CONVERTIDO keeps 100. With currency code 1 the open amount
        // and VALOR_TOTAL_CONVERTIDO are not written here.
        if (t.FieldByName("CODIGO_INDICE")->AsInteger() != 1) {
            t.FieldByName("VALOR_ABERTO")->SetAsDecimal(valor * cotacao);
            t.FieldByName("VALOR_TOTAL_CONVERTIDO")->SetAsDecimal(valor);
        }
        t.FieldByName("VALOR_CONVERTIDO")->SetAsDecimal(valor * cotacao);
        t.FieldByName("VALOR_ATUALIZADO")->SetAsDecimal(valor * cotacao);
        // The exchange rate already on the row goes in as an argument and the result is written
        // back below, so the rate in VALOR_CAMBIO can take part in the calculation. The history
        // page is refreshed after all these columns are set.
        const tr_::CotacaoTitulo taxas =
            tr_::CotacaoDoTitulo(t.FieldByName("DATA_EMISSAO")->AsDateTime().date(), VarezuDBRadioGroup1->Value(),
                                 Valor(t.FieldByName("VALOR_CAMBIO")), indice);
        t.FieldByName("VALOR_CAMBIO")->SetValue(taxas.valorCambio);
        t.FieldByName("COTACAO_HOJE")->SetValue(taxas.cotacaoHoje);
        paginaHistorico->MostraValoresDoTitulo(t);
    }
    const QVariant indice = Valor(t.FieldByName("CODIGO_INDICE"));
    const bool estrangeira =
        indice.isValid() && indice.toString() != korva::RetornaConfig(QStringLiteral("moeda_nacional")).toString();
    // Runs in any state, because the currency panels must match a title that is only viewed. The
    // symbol is looked up only for a foreign title; otherwise an empty text is passed.
    paginaHistorico->ExibePaineisMoeda(estrangeira, estrangeira ? CifraIndice(indice) : QString());
    if (VarezuDBRadioGroup1->Value() != QLatin1String("D") || !Editado())
        return;
    // mora and multa come from the species through AplicaEspecieCobranca and are zero when it is
    // not of type "CO". The two settings choose the method of calculation.
    const tr_::TaxasEspecie taxas =
        tr_::TaxasDaEspecie(t.FieldByName("VALOR")->AsDecimal(), mora, multa,
                            korva::RetornaConfig(QStringLiteral("calculo_mora")).toString(),
                            korva::RetornaConfig(QStringLiteral("calculo_multa")).toString());
    if (taxas.moraDiaria)
        t.FieldByName("MORA_DIARIA")->SetAsDecimal(*taxas.moraDiaria);
    // An amount that was computed is locked, and one that was not stays with the user. The two are
    // independent: interest may be derived and read-only while the fine remains open for typing.
    Escreve(Controle(CampoTitulo::MoraDiaria), !taxas.moraDiaria.has_value());
    if (taxas.multa)
        t.FieldByName("MULTA")->SetAsDecimal(*taxas.multa);
    Escreve(Controle(CampoTitulo::Multa), !taxas.multa.has_value());
}

// The quotation text and its controls change only while editing, whereas the symbols and the
// number format are refreshed in any state. The format is taken from VALOR, so that field must
// already have the one for the current currency.
void TF_Titulo_Receber_Novo_Detalhe::SaidaIndice()
{
    Query& t = Titulo();
    // The symbols and the amounts' format follow the currency in any state.
    MostraCifrasMoedaNacional();
    if (Editado()) {
        t.FieldByName("DESCRICAO_INDICE")
            ->SetValue(NomeDe("KORVA_FIN.INDICE", "DESCRICAO", "CODIGO_INDICE", Valor(t.FieldByName("CODIGO_INDICE"))));
        const QVariant nacional = korva::RetornaConfig(QStringLiteral("moeda_nacional"));
        const bool estrangeira =
            !Vazio(t.FieldByName("CODIGO_INDICE")) && t.FieldByName("CODIGO_INDICE")->AsString() != nacional.toString();
        // COTACAO_DIA holds ready-made text, not a number: the date, " - R$ " and the rate with
        // five decimals, for instance "05/03/2024 - R$ 5,43210" with comma decimals. For a
        // national currency the old text stays in the row but is hidden.
        if (estrangeira)
            t.FieldByName("COTACAO_DIA")
                ->SetValue(korva::sql::Valor(
                    QStringLiteral("SELECT /*PRG #4050*/ to_char(korva.agora()::date, 'DD/MM/YYYY') || ' - R$ ' || "
                                   "to_char(korva_fin.valor_indice(:codigo_indice, korva.agora()::date), 'FM9999D00000')"),
                    {{"codigo_indice", Valor(t.FieldByName("CODIGO_INDICE"))}}));
        for (const char* nome : {"lbCotacaoDia", "edCotacaoDia"})
            findChild<QWidget*>(QLatin1String(nome))->setVisible(estrangeira);
    }
    const QString formato = t.FieldByName("VALOR")->DisplayFormat;
    // FindField is used so that a column the query does not have is skipped instead of raising an
    // error.
    for (const char* nome : {"MULTA", "VALOR_ATUALIZADO", "VALOR_CONVERTIDO", "VALOR_ABERTO", "DESPESAS", "ABATIMENTO"})
        if (Field* campo = t.FindField(QLatin1String(nome)))
            campo->DisplayFormat = formato;
    paginaHistorico->Q_Baixa.FieldByName("VALOR_LIQUIDO")->DisplayFormat = formato;
}

// Entering the discount opens its date, because a discount may be about to be typed; SaidaDesconto
// closes the date again if none was.
void TF_Titulo_Receber_Novo_Detalhe::EntradaDesconto() { Escreve(ui_->edDataDesconto, true); }

// A null discount is stored as 0 while editing, and AtualizaDataDesconto then decides whether the
// date may stay open.
void TF_Titulo_Receber_Novo_Detalhe::SaidaDesconto()
{
    Query& t = Titulo();
    if (Editado() && t.FieldByName("DESCONTO")->IsNull())
        t.FieldByName("DESCONTO")->SetAsInteger(0);
    AtualizaDataDesconto();
}

// True when the title has an instruction whose campo_modificacao is the given code. Both callers
// lock their field on true: "T" for the discount and its date, "L" for the local company.
bool TF_Titulo_Receber_Novo_Detalhe::CampoLiberadoPorInstrucao(const QString& campo) const
{
    return korva::sql::Existe(QStringLiteral(R"SQL(SELECT /*PRG# 4050*/ 1
  FROM korva_fin.instrucao_titulo it
  JOIN korva_fin.instrucao_cobranca ic ON ic.codigo_instrucao_cobranca = it.codigo_instrucao_cobranca
 WHERE it.sequencial_titulo_receber = :titulo AND ic.campo_modificacao = :campo)SQL"),
                              {{"titulo", Valor(Titulo().FieldByName("CHAVE"))}, {"campo", campo.toUpper()}});
}

// Disables the controls outright instead of making them read-only. AtualizaDataDesconto relies on
// that, since it reads isEnabled() of the discount to learn whether the date may be cleared.
void TF_Titulo_Receber_Novo_Detalhe::TravaDescontoPorInstrucao()
{
    const bool livre = !CampoLiberadoPorInstrucao(QStringLiteral("T"));
    for (QWidget* controle : {static_cast<QWidget*>(Edit("DESCONTO")), static_cast<QWidget*>(ui_->edDataDesconto)}) {
        controle->setEnabled(livre);
        QPalette paleta = controle->palette();
        paleta.setColor(QPalette::Base, livre ? QColor(Qt::white) : palette().color(QPalette::Window));
        controle->setPalette(paleta);
    }
}

void TF_Titulo_Receber_Novo_Detalhe::TravaEmpresaLocalPorInstrucao()
{
    const bool livre = !CampoLiberadoPorInstrucao(QStringLiteral("L"));
    ui_->DBEdit11->setEnabled(livre);
    ui_->b_local->setEnabled(livre);
}

void TF_Titulo_Receber_Novo_Detalhe::AplicaCamposDaInstrucao()
{
    // The discount lock comes first because AtualizaDataDesconto depends on it. In the reverse
    // order the date of a discount governed by an instruction could be cleared.
    TravaDescontoPorInstrucao();
    AtualizaDataDesconto();
    TravaEmpresaLocalPorInstrucao();
}

// Keeps the discount date consistent with the discount: a date without an amount is removed and
// its edit closed. A usable discount other than zero leaves the date exactly as it is.
void TF_Titulo_Receber_Novo_Detalhe::AtualizaDataDesconto()
{
    Query& t = Titulo();
    const bool habilitado = Edit("DESCONTO")->isEnabled() && !Edit("DESCONTO")->ReadOnly();
    if (habilitado && !t.FieldByName("DESCONTO")->IsNull() && !t.FieldByName("DESCONTO")->AsDecimal().IsZero())
        return;
    // Only a discount the user can change clears the date. With DESCONTO at 0 and editable, the
    // date is erased; with the discount locked by an instruction or by the profile, the stored
    // date survives and merely becomes read-only.
    if (habilitado && Editado())
        t.FieldByName("DATA_DESCONTO")->Clear();
    ui_->edDataDesconto->SetReadOnly(true);
    QPalette paleta = ui_->edDataDesconto->palette();
    paleta.setColor(QPalette::Base, palette().color(QPalette::Window));
    ui_->edDataDesconto->setPalette(paleta);
}

// Gives the focus to the first edit in this order that can really be typed in, so it must run
// after the locks are set. When none qualifies the focus does not move.
void TF_Titulo_Receber_Novo_Detalhe::FocaPrimeiroCampo()
{
    for (const char* nome : {"DBEdit11", "DBEdit30", "edEspecie", "DBEdit_Numero", "edCliente", "edEmitente",
                             "edAgente", "edEmpenho", "DBEdit15", "edEspecieCobranca", "edBanco", "edNumeroConta",
                             "edBancoCorrespondente", "edNumeroContaCorres", "edNotaSaida", "edEspecieNota",
                             "edSerieNota", "edIndice", "edValor", "edMulta", "edMora"}) {
        auto* edit = findChild<DBEdit*>(QLatin1String(nome));
        if (edit && edit->isVisible() && edit->isEnabled() && !edit->ReadOnly() && edit->focusPolicy() != Qt::NoFocus) {
            edit->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

// Today's rate by the database's clock. Without a rate it answers 1, so an amount multiplied by it
// stays unchanged instead of becoming zero. The rate is parsed from its text into a Decimal, so
// this code does no arithmetic in binary floating point.
platform::Decimal TF_Titulo_Receber_Novo_Detalhe::CotacaoIndice(const QVariant& indice) const
{
    const QVariant taxa = korva::sql::Valor(
        QStringLiteral("SELECT korva_fin.valor_indice(:indice, korva.agora()::date)"), {{"indice", indice}});
    return taxa.isValid() && !taxa.isNull() ? platform::Decimal::Parse(taxa.toString()) : platform::Decimal(1);
}

void TF_Titulo_Receber_Novo_Detalhe::SaidaNumeroConta()
{
    if (!Conta.PesquisarConta)
        return;
    // Lowered before the search, since opening its window can take the focus away and fire this
    // exit again; the second call then returns at once.
    Conta.PesquisarConta = false;
    tr_::ResolveNumeroConta(Titulo(), Conta.nUtilizaEmpresaLocal, [this] { return pesquisaContaCorrente(5); });
}

// Opens the global search for one coded field, narrowed where the configuration asks for it, and
// puts the choice in the row. The extra conditions are spliced into the query text, and their
// parameters are bound afterwards if the final text has them.
void TF_Titulo_Receber_Novo_Detalhe::PesquisaCampo(const char* botao)
{
    const auto p = std::find_if(std::begin(kPesquisas), std::end(kPesquisas),
                                [botao](const Pesquisa& x) { return qstrcmp(x.botao, botao) == 0; });
    if (p == std::end(kPesquisas))
        return;
    DBEdit* edit = Edit(p->coluna);
    if (edit->isVisible())
        edit->setFocus();
    QString texto = QString::fromUtf8(p->sql);
    QVariant contaContabil;
    if (qstrcmp(botao, "b_agente") == 0 &&
        korva::RetornaConfig(QStringLiteral("filtra_agente_titulo_receber")).toInt() == 1) {
        // Only the agents linked to the title's customer.
        texto.replace(QStringLiteral(" ORDER BY 1"),
                      QStringLiteral("\n   AND r.codigo_representante IN (SELECT cr.codigo_representante "
                                     "FROM korva_fin.cliente_representante cr WHERE cr.codigo_cliente = :cliente)"
                                     " ORDER BY 1"));
    } else if (qstrcmp(botao, "b_empenho") == 0 && plano_contas_unificado == 1) {
        // Only accounts of the title's company or of its head company, of the last level.
        texto.replace(QStringLiteral(" ORDER BY 2"),
                      QStringLiteral("\n   AND e.codigo_empenho IN (SELECT cc.conta FROM korva_fis.conta_contabil cc"
                                     "\n    WHERE (cc.codigo_empresa = :empresa OR cc.codigo_empresa IN (SELECT f.codigo_empresa"
                                     " FROM korva_fis.filial f WHERE f.codigo_empresa_filial = :empresa))"
                                     "\n      AND pkg_conta_contabil.possui_filhos(cc.codigo_conta_contabil) = 0)"
                                     " ORDER BY 2"));
    } else if (qstrcmp(botao, "b_objeto_custo") == 0 && plano_contas_unificado == 1) {
        // Not just a query: VerificaContaContabil puts the title in edit state and may set or
        // clear the cost object. The list is narrowed only when the account has more than one
        // object bound; with exactly one, the method has already dealt with it, and with none the
        // general list is offered.
        const tr_::ContaContabil conta = VerificaContaContabil(Titulo().FieldByName("CODIGO_EMPENHO")->AsString());
        if (conta.possuiObjetoCusto > 1) {
            // Several bound to the account: only those.
            texto.replace(QStringLiteral(" ORDER BY 1"),
                          QStringLiteral("\n   AND o.codigo_objeto_custo IN (SELECT c.codigo_objeto_custo "
                                         "FROM korva_fis.conta_contabil_objeto_custo c WHERE c.codigo_conta_contabil = :conta)"
                                         " ORDER BY 1"));
            contaContabil = conta.codigoContaContabil;
        }
    }
    // The text is set before the parameters are looked up, because they belong to the query now in
    // use. FindParam gives null for the ones this variant does not contain, so the three tests
    // serve all lookups.
    F_PesquisaGlobal->Query.SQL().SetText(texto);
    if (platform::db::Param* cliente = F_PesquisaGlobal->Query.Params().FindParam(QStringLiteral("cliente")))
        cliente->SetValue(Valor(Titulo().FieldByName("CODIGO_CLIENTE")));
    if (platform::db::Param* conta = F_PesquisaGlobal->Query.Params().FindParam(QStringLiteral("conta")))
        conta->SetValue(contaContabil);
    if (platform::db::Param* empresa = F_PesquisaGlobal->Query.Params().FindParam(QStringLiteral("empresa")))
        empresa->SetValue(Valor(Titulo().FieldByName("CODIGO_EMPRESA")));
    F_PesquisaGlobal->ResultField = p->retorno;
    F_PesquisaGlobal->WordSearch = p->texto;
    // Cancelling gives an invalid or null value and leaves the column unchanged.
    const QVariant escolhido = F_PesquisaGlobal->Open();
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    if (!Editado())
        Titulo().Edit();
    Titulo().FieldByName(QLatin1String(p->coluna))->SetValue(escolhido);
    // A choice from the search goes through the same exit as a typed code, so names, entity checks
    // and dependent fields are handled in one place. The exit may abort, for instance on an
    // inactive customer.
    if (edit->OnExit)
        edit->OnExit();
}

// The search condition is appended to the end of the shared text, so that text must finish inside
// its WHERE clause, without an ORDER BY. The company parameter is bound only when accounts are
// chosen by local company, the same flag the text is built with.
QVariant TF_Titulo_Receber_Novo_Detalhe::pesquisaContaCorrente(int colunaRetorno)
{
    F_PesquisaGlobal->Query.SQL().SetText(tr_::SQLPesquisaContaCorrente(Conta.nUtilizaEmpresaLocal) +
                                          QStringLiteral("\n   AND c.nome LIKE :WordSearch"));
    F_PesquisaGlobal->Query.ParamByName(QStringLiteral("banco"))->SetValue(Valor(Titulo().FieldByName("CODIGO_BANCO")));
    if (Conta.nUtilizaEmpresaLocal)
        F_PesquisaGlobal->Query.ParamByName(QStringLiteral("empresa"))
            ->SetValue(Valor(Titulo().FieldByName("CODIGO_EMPRESA_LOCAL")));
    F_PesquisaGlobal->ResultField = colunaRetorno;
    F_PesquisaGlobal->WordSearch = true;
    return F_PesquisaGlobal->Open();
}

void TF_Titulo_Receber_Novo_Detalhe::OrigemAlterada()
{
    HabilitaEnvioAprovacao();
    const QString origem = VarezuDBRadioGroup1->Value();
    // A forecast has no customer yet, so one chosen under another origin is removed.
    // HabilitaEnvioAprovacao has already run, as it depends only on the new origin and not on the
    // customer.
    if (origem == QLatin1String("P") && Editado())
        Titulo().FieldByName("CODIGO_CLIENTE")->Clear();
    MostraDocumentoOrigem();
    // Billed titles and forecasts can always name an issuer; for the other origins it depends on
    // the configuration.
    const bool emitente = origem == QLatin1String("F") || origem == QLatin1String("P") ||
                          korva::RetornaConfig(QStringLiteral("utiliza_emitente_titulo")).toInt() != 0;
    for (const char* nome : {"edCliente", "b_cliente", "edEmpenho", "b_empenho", "edBanco", "b_banco"})
        findChild<QWidget*>(QLatin1String(nome))->setEnabled(true);
    ui_->edEmitente->setEnabled(emitente);
    ui_->b_emitente->setEnabled(emitente);
    // The account follows the bank.
    ui_->edNumeroConta->setEnabled(ui_->edBanco->isEnabled());
    ui_->edNumeroConta->setPalette(ui_->edBanco->palette());
    ui_->b_conta->setEnabled(ui_->edNumeroConta->isEnabled());
}

// While a title is new, or after instalments were made from it, the current due date copies the
// original one and cannot be typed separately. In other cases the two dates are independent and
// the exit does nothing. The focus then moves on to the currency if that edit can take it, past
// the disabled due date.
void TF_Titulo_Receber_Novo_Detalhe::VarezuDBDateTimeEdit2Exit()
{
    Query& t = Titulo();
    if (!(t.State() == DataSetState::Insert || gerou_parcela == 1))
        return;
    t.FieldByName("DATA_VENCIMENTO")->SetValue(t.FieldByName("DATA_VENCIMENTO_ORIGINAL")->Value());
    ui_->edVencimento->setEnabled(false);
    if (DBEdit* indice = Edit("CODIGO_INDICE");
        indice->isVisible() && indice->isEnabled() && indice->focusPolicy() != Qt::NoFocus)
        indice->setFocus(Qt::OtherFocusReason);
}

// Brings the row up to date after something wrote to the title directly in the database, without
// reopening the list's query and losing its position. Values typed but not saved are overwritten
// in the columns this query returns.
void TF_Titulo_Receber_Novo_Detalhe::AtualizaTituloReceber()
{
    Query& t = Titulo();
    const auto linha = korva::sql::Abre(QStringLiteral(R"SQL(SELECT /*PRG #4104*/ tr.*, b.nome AS nome_banco,
       cc.numero_conta, cc.nome AS nome_conta_corrente, bc.nome AS nome_banco_correspondente,
       ccc.numero_conta AS numero_conta_corres, ccc.nome AS nome_conta_corres,
       ec.descricao AS descricao_especie_cobranca,
       pkg_titulo_receber.valor_atualizado(tr.sequencial_titulo_receber) AS valor_atualizado
  FROM korva_fin.titulo_receber tr
  LEFT JOIN korva_fin.banco b ON b.codigo_banco = tr.codigo_banco
  LEFT JOIN korva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = tr.sequencial_conta_corrente
  LEFT JOIN korva_fin.banco bc ON bc.codigo_banco = tr.banco_correspondente
  LEFT JOIN korva_fin.conta_corrente ccc ON ccc.sequencial_conta_corrente = tr.seq_conta_correspondente
  LEFT JOIN korva_fin.especie_cobranca ec ON ec.id_especie_cobranca = tr.id_especie_cobranca
 WHERE tr.sequencial_titulo_receber = :sequencial)SQL"),
                                        {{"sequencial", Valor(t.FieldByName("CHAVE"))}});
    if (linha->IsEmpty())
        return;
    // The values go into the cache as saved: no statement runs and no check.
    platform::db::UpdateSQL* atualizacao = t.UpdateObject;
    t.UpdateObject = nullptr;
    lista_.Regras.vSelecao = true;
    // Both outcomes run this, so the update object and the rules' flag are restored even when a
    // column refuses its value. Without it, later saves of the list would write nothing. The title
    // is left in edit state in either case.
    auto devolve = [&] {
        t.UpdateObject = atualizacao;
        lista_.Regras.vSelecao = false;
        if (!Editado())
            t.Edit();
    };
    try {
        if (!Editado())
            t.Edit();
        // Columns are matched by name, so the query may return more than the list has; the surplus
        // is ignored. The joined names are included, which keeps bank and account descriptions in
        // step with their codes.
        for (int i = 0; i < linha->FieldCount(); ++i)
            if (Field* campo = t.FindField(linha->Fields(i)->FieldName()))
                campo->SetValue(linha->Fields(i)->Value());
        t.Post();
        t.CommitUpdates();
    } catch (...) {
        devolve();
        throw;
    }
    devolve();
}

QString TF_Titulo_Receber_Novo_Detalhe::CifraIndice(const QVariant& indice) const
{
    return NomeDe("KORVA_FIN.INDICE", "CIFRA", "CODIGO_INDICE", indice).toString();
}

// The amount is the open value times the chosen currency's rate on the title's due date, rounded
// to two decimals: 200.00 open at 5.4321 gives 1086.42. When the query gives no valid result, the
// amount already there is kept.
void TF_Titulo_Receber_Novo_Detalhe::SaidaIndiceLucroPerda()
{
    Query& t = Titulo();
    if (!Editado())
        return;
    const QVariant valor = korva::sql::Valor(
        QStringLiteral("SELECT round(pkg_titulo_receber.valor_aberto(r.sequencial_titulo_receber) * "
                       "korva_fin.valor_indice(:indice, r.data_vencimento::date), 2) "
                       "FROM korva_fin.titulo_receber r WHERE r.sequencial_titulo_receber = :titulo"),
        {{"indice", Valor(t.FieldByName("CODIGO_INDICE_LUCRO_PERDA"))}, {"titulo", Valor(t.FieldByName("CHAVE"))}});
    if (valor.isValid())
        t.FieldByName("VALOR_LUCRO_PERDA")->SetValue(valor);
}

// --- what the list's rules ask ------------------------------------------------------------

void TF_Titulo_Receber_Novo_Detalhe::ValidaContaCorrente()
{
    // The rule itself lives outside the window; what is passed in is how to put the focus on the
    // account, which is skipped when that edit is hidden by configuration.
    tr_::ValidaContaCorrente(Titulo(), Conta, [this] {
        if (DBEdit* e = Edit("NUMERO_CONTA"); e && e->isVisible())
            e->setFocus();
    });
}

// Reads how the account uses cost objects and makes the cost object field obey it. Merely asking
// changes the title: it enters edit state, and the object may be filled in or cleared.
tr_::ContaContabil TF_Titulo_Receber_Novo_Detalhe::VerificaContaContabil(const QString& codigoEmpenho)
{
    Query& t = Titulo();
    const auto linha = korva::sql::Abre(QStringLiteral(R"SQL(SELECT /*PRG #4104*/ coalesce(cc.possui_centro_custo, 0) AS possui_centro_custo,
       (SELECT count(*) FROM korva_fis.conta_contabil_objeto_custo o
         WHERE o.codigo_conta_contabil = cc.codigo_conta_contabil) AS possui_objeto_custo,
       (SELECT min(o.codigo_objeto_custo) FROM korva_fis.conta_contabil_objeto_custo o
         WHERE o.codigo_conta_contabil = cc.codigo_conta_contabil) AS codigo_objeto_custo,
       cc.codigo_conta_contabil
  FROM korva_fis.conta_contabil cc
 WHERE cc.conta = :empenho
   AND (cc.codigo_empresa = :empresa
        OR cc.codigo_empresa IN (SELECT f.codigo_empresa FROM korva_fis.filial f WHERE f.codigo_empresa_filial = :empresa))
 LIMIT 1)SQL"),
                                        {{"empenho", codigoEmpenho}, {"empresa", Valor(t.FieldByName("CODIGO_EMPRESA"))}});
    if (!Editado())
        t.Edit();
    tr_::ContaContabil conta;
    if (!linha->IsEmpty()) {
        conta.possuiCentroCusto = linha->FieldByName("POSSUI_CENTRO_CUSTO")->AsInteger();
        conta.possuiObjetoCusto = linha->FieldByName("POSSUI_OBJETO_CUSTO")->AsInteger();
        conta.codigoContaContabil = linha->FieldByName("CODIGO_CONTA_CONTABIL")->Value();
    }
    auto* botao = ui_->b_objeto_custo;
    // Three outcomes. A cost centre with exactly one bound object: that object is written and
    // locked, and the query's min() is that single one. A cost centre with none or several, say 3:
    // the field is open and PesquisaCampo offers only those 3 when there are several. No cost
    // centre: the object is cleared and locked.
    if (conta.possuiCentroCusto == 1 && conta.possuiObjetoCusto == 1) {
        const QVariant objeto = linha->FieldByName("CODIGO_OBJETO_CUSTO")->Value();
        t.FieldByName("CODIGO_OBJETO_CUSTO")->SetValue(objeto);
        t.FieldByName("DESCRICAO_OBJETO_CUSTO")
            ->SetValue(NomeDe("KORVA_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO", objeto));
        botao->setEnabled(false);
        Escreve(ui_->DBEdit15, false);
    } else if (conta.possuiCentroCusto != 0) {
        botao->setEnabled(true);
        Escreve(ui_->DBEdit15, true);
    } else {
        t.FieldByName("CODIGO_OBJETO_CUSTO")->Clear();
        t.FieldByName("DESCRICAO_OBJETO_CUSTO")->Clear();
        botao->setEnabled(false);
        Escreve(ui_->DBEdit15, false);
    }
    return conta;
}

// Paints the approval situation. A blank situation is treated as "P", and "P", like any code not
// tested below, keeps the blue background and white text set as defaults. Yellow takes black text
// because white would be unreadable on it.
void TF_Titulo_Receber_Novo_Detalhe::CorSituacaoAprovacao()
{
    QString situacao = Titulo().FieldByName("SITUACAO_APROVACAO")->AsString();
    if (situacao.isEmpty())
        situacao = QStringLiteral("P");
    QColor fundo(0x2B, 0x78, 0xE4);
    QColor texto(Qt::white);
    QString titulo = QStringLiteral("Aprovação");
    if (situacao == QLatin1String("N")) {
        fundo = QColor(Qt::yellow);
        texto = QColor(Qt::black);
    } else if (situacao == QLatin1String("A")) {
        fundo = QColor(0x00, 0x9E, 0x0F);
    } else if (situacao == QLatin1String("R")) {
        fundo = QColor(Qt::red);
        titulo = QStringLiteral("Reprovação");
    }
    ui_->lbAprovacao->setText(titulo);
    QPalette paleta = ui_->edSituacaoAprovacao->palette();
    paleta.setColor(QPalette::Base, fundo);
    paleta.setColor(QPalette::Text, texto);
    ui_->edSituacaoAprovacao->setPalette(paleta);
}

void TF_Titulo_Receber_Novo_Detalhe::MostraPainelCorrespondente(bool mostra) { Panel8->setVisible(mostra); }

void TF_Titulo_Receber_Novo_Detalhe::TravaDataEmissao() { Escreve(VarezuDBDateTimeEdit1, false); }

void TF_Titulo_Receber_Novo_Detalhe::TravaEmpresa()
{
    Escreve(ui_->DBEdit30, false);
    ui_->b_empresa->setEnabled(false);
}

// Lets the list's rules move the bank and account ValidaContaCorrente compares against, so a pair
// already accepted is not taken for a new change.
void TF_Titulo_Receber_Novo_Detalhe::LembraBancoConta(const QVariant& banco, const QVariant& conta)
{
    Conta.old_banco = banco;
    Conta.old_conta = conta;
}

// --- commands --------------------------------------------------------------------------------

void TF_Titulo_Receber_Novo_Detalhe::B_GravaClick()
{
    // A named local, so it lasts until the method ends by whichever way, including an abort raised
    // by a rule during the save.
    const BotaoOcupado ocupado(B_Grava);
    // An ordinary title is saved by the base form, which reaches the invoice lines through
    // OnCommit. The title of a return takes the branch below and has to apply those lines itself.
    if (!titulo_devolucao) {
        TF_DetailGrid2::B_GravaClick();
        paginaObservacoes->Confirma();
        AplicaCamposDaInstrucao();
        return;
    }
    // The title of a return is saved in the window's own transaction, so no
    // other dialog's rollback can drop it.
    ExecutaOnExit();
    Query& t = Titulo();
    // Title and invoice lines go in one transaction: either both are committed or neither is.
    // After a failure the row is put back in edit state, so the user can correct it and save
    // again, and the error continues to the caller.
    try {
        platform::db::Transaction transacao(Data_Base());
        if (Editado())
            t.Post();
        t.ApplyUpdates();
        paginaObservacoes->Aplica();
        transacao.Commit();
    } catch (...) {
        if (!Editado())
            t.Edit();
        throw;
    }
    // Only after the database has committed does the cache forget its pending changes. Done
    // earlier, a failed commit would leave the row looking saved and a new attempt would have
    // nothing to write.
    t.CommitUpdates();
    paginaObservacoes->Confirma();
    Close();
}

void TF_Titulo_Receber_Novo_Detalhe::B_NovoClick()
{
    // The base form starts the insertion first; what follows only clears what the previous title
    // left in the window. The company is opened because the earlier title may have had it locked
    // through TravaEmpresa.
    TF_DetailGrid2::B_NovoClick();
    lbValorCNPJ->clear();
    b_parcela->setEnabled(true);
    mora = multa = platform::Decimal();
    Escreve(ui_->DBEdit30, true);
    ui_->b_empresa->setEnabled(true);
    lista_.Regras.id_adiantamento_fornecedor = 0;
}

void TF_Titulo_Receber_Novo_Detalhe::B_SairClick() { Close(); }

// The title of a return skips the base form's closing, since B_GravaClick has already saved it in
// its own transaction. When the close is refused, the action is caNone and neither the list nor
// the rules are touched.
void TF_Titulo_Receber_Novo_Detalhe::FormClose(CloseAction& action)
{
    if (!titulo_devolucao)
        TF_DetailGrid2::FormClose(action);
    if (action == caNone)
        return;
    paginaHistorico->RestauraLegendas();
    if (gerou_abatimento_integral == 1)
        lista_.B_Pesquisa->click();
    if (gerou_parcela == 1) {
        // The instalments made are open titles: the list shows them again.
        lista_.Q_Titulo_Receber.Close();
        // b_parcelaClick left the query restricted to a single key; without this reset the search
        // below would still find one title only.
        lista_.Q_Titulo_Receber.ParamByName(QStringLiteral("CHAVE"))->SetAsInteger(0);
        lista_.DBLookupComboBox1->setCurrentIndex(lista_.DBLookupComboBox1->findData(qint64(0)));
        // Ticked before the other two are cleared, because the list does not let all the situation
        // boxes be empty. The click at the end runs the search with the whole set of new criteria.
        lista_.CheckBox1->setChecked(true);
        lista_.CheckBox2->setChecked(false);
        lista_.CheckBox3->setChecked(false);
        lista_.ComboBox1->setCurrentIndex(0);
        lista_.ComboBox2->setCurrentText(QStringLiteral("Contendo"));
        lista_.Word_Search->clear();
        lista_.B_Pesquisa->click();
    }
    lista_.Regras.id_adiantamento_fornecedor = 0;
}

// Sends a title for approval or takes it back for editing. The situation is written straight to
// the database in its own transaction, and the cached row is then brought to the same state
// without generating another write.
void TF_Titulo_Receber_Novo_Detalhe::B_EnviarAprovacaoClick()
{
    Query& t = Titulo();
    // Pending changes are saved first, because the CommitUpdates further down marks the whole row
    // as written and would drop them silently. The title of a return is not saved here.
    if (Editado()) {
        if (!titulo_devolucao && korva::RegistroAlterado(&t))
            TF_DetailGrid2::Grava();
        if (!Editado())
            t.Edit();
    }
    const QString situacao = t.FieldByName("SITUACAO_APROVACAO")->AsString();
    const QString recusa = tr_::RecusaAprovacao(!Vazio(t.FieldByName("DATA_BAIXA")), situacao);
    if (!recusa.isEmpty())
        Recusa(recusa, mtError);
    // Read from the caption, which both this method and HabilitaEnvioAprovacao keep in step with
    // the situation.
    const tr_::AcaoAprovacao acao = B_EnviarAprovacao->text() == QStringLiteral("Enviar Aprovação")
                                        ? tr_::AcaoAprovacao::Enviar
                                        : tr_::AcaoAprovacao::Retornar;
    if (MessageDlg(tr_::PerguntaAprovacao(situacao, acao), mtConfirmation, mbYesNo) != mrYes)
        return;
    const BotaoOcupado ocupado(B_EnviarAprovacao);
    const QString nova = tr_::SituacaoAposAprovacao(acao);
    try {
        // In the window's transaction: only the situation is committed.
        platform::db::Transaction transacao(Data_Base());
        // The report is filed before the commit, so if it fails the commit is not reached: the
        // user gets the message and the button keeps its caption. Returning a title files no
        // report.
        korva::registros::TitulosReceber(Data_Base())
            .AlteraSituacaoAprovacao(transacao, t.FieldByName("CHAVE")->AsLargeInt(), nova);
        // The approvers read the title's report: filed with the sending.
        if (acao == tr_::AcaoAprovacao::Enviar)
            tr_::GeraRelatorio(&lista_, t.FieldByName("CHAVE")->AsLargeInt(), korva::RetornaDataServidor().date(), 1);
        transacao.Commit();
    } catch (const std::exception& erro) {
        MessageDlg(QStringLiteral("Falha ao enviar o Título à Receber para Aprovação. Erro: ") +
                       QString::fromUtf8(erro.what()),
                   mtError, {mbOK});
        return;
    }
    const bool enviado = acao == tr_::AcaoAprovacao::Enviar;
    B_EnviarAprovacao->setText(enviado ? QStringLiteral("Retornar Edição") : QStringLiteral("Enviar Aprovação"));
    B_EnviarAprovacao->setToolTip(enviado ? QStringLiteral("Retornar Enviar Título Edição")
                                          : QStringLiteral("Enviar Título para Aprovação"));
    // The cache takes what was written, and nothing of it is pending.
    if (!Editado())
        t.Edit();
    // Code, description and approver are set together to mirror the database. The approver and the
    // date are cleared, since an earlier decision does not hold for the new situation.
    t.FieldByName("SITUACAO_APROVACAO")->SetAsString(nova);
    t.FieldByName("DESCRICAO_SITUACAO_APROVACAO")->SetAsString(tr_::DescricaoSituacao(nova));
    t.FieldByName("SITUACAO_APROVA")->SetAsString(nova);
    t.FieldByName("USUARIO_APROVA")->Clear();
    t.FieldByName("DATA_APROVA")->Clear();
    // Raised before Post so that the list's rules do not handle this as an edit by the user, the
    // same use AtualizaTituloReceber makes of it. CommitUpdates then leaves nothing for the next
    // save to send again.
    lista_.Regras.vSelecao = true;
    t.Post();
    t.CommitUpdates();
    t.Edit();
    CorSituacaoAprovacao();
    // Sending locks the fields and returning opens them with the profile of a new title, matching
    // what FormShow does when the title is opened again.
    HabilitaCamposTitulo(!enviado);
}

// Splits the title into instalments in a separate window, then reopens the query on the result.
// The title is saved beforehand, because the other window works from its stored key, amount and
// original due date.
void TF_Titulo_Receber_Novo_Detalhe::b_parcelaClick()
{
    Query& t = Titulo();
    if (t.FieldByName("VALOR")->IsNull() || Edit("VALOR")->text().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("Valor deve ser digitado !"), mtError, {mbOK});
        if (Edit("VALOR")->isVisible())
            Edit("VALOR")->setFocus();
        platform::Abort();
    }
    if (Editado())
        TF_DetailGrid2::Grava();
    // Created on the first use and kept for the next ones, so Prepara has to be called each time
    // to give it the present title.
    if (!parcelas_)
        parcelas_ = platform::ui::CreateForm<TF_GerarParcelasContasReceber>(this);
    parcelas_->Prepara(t.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsLargeInt(), t.FieldByName("VALOR")->AsDecimal(),
                       t.FieldByName("DATA_VENCIMENTO_ORIGINAL")->AsDateTime().date(), [this] {
                           if (Editado())
                               TF_DetailGrid2::Grava();
                       });
    parcelas_->ShowModal();
    // The list is re-read on the last instalment made, or on this title when none was made.
    qint64 chave = parcelas_->v_new_sequencial;
    // A zero key means that no instalment was created. The choice has to be made before the query
    // is closed, while the original title can still be read.
    if (chave == 0)
        chave = t.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsLargeInt();
    // Company 0 and "S" in the three situations take the other filters out of the way, so the key
    // alone selects the title whether it is open, settled or overdue. The list's query now holds
    // just this row until FormClose restores the search.
    t.Close();
    t.ParamByName(QStringLiteral("EMPRESA"))->SetAsInteger(0);
    t.ParamByName(QStringLiteral("CHAVE"))->SetValue(chave);
    t.ParamByName(QStringLiteral("ABERTO"))->SetAsString(QStringLiteral("S"));
    t.ParamByName(QStringLiteral("LIQUIDADO"))->SetAsString(QStringLiteral("S"));
    t.ParamByName(QStringLiteral("VENCIDO"))->SetAsString(QStringLiteral("S"));
    t.Open();
    if (!t.IsEmpty())
        t.Edit();
    PageControl1->setCurrentWidget(ui_->tsDocumento);
    if (ui_->VarezuDBDateTimeEdit2->isEnabled() && ui_->VarezuDBDateTimeEdit2->isVisible())
        ui_->VarezuDBDateTimeEdit2->setFocus();
    // Set even when no instalment was made. From here on the original due date drives the current
    // one again, and closing the window resets the list's criteria and repeats its search.
    gerou_parcela = 1;
}
