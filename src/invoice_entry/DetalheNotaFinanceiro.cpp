// The tabs "Fin&anceiro" and "Histórico do Bem" of the incoming-invoice
// detail, and what they ask of the window and of the titles-payable windows.
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Novo.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/Form.h"
#include "platform/ui/data/DBRadioGroup.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/invoice_entry/AbaFinanceiroNotaEntrada.h"
#include "src/invoice_entry/AbaHistoricoBemNotaEntrada.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "src/foundation/forms/C_PesquisaGlobal2.h"
#include "src/invoice_entry/ConsultasDistribuicaoNota.h"
#include "src/invoice_entry/DistribuicaoCustoNotaEntrada.h"
#include "src/invoice_entry/TeclaF3.h"
#include "src/invoice_entry/VencimentoSugeridoNota.h"
#include "src/invoice_entry/TitulosNotaEntrada.h"
#include "src/invoice_entry/U_Nota_Entrada_Novo.h"
#include "src/payables/api/TitulosPagarDaNota.h"

#include "ui_U_Nota_Entrada_Detalhe_Novo.h"

#include <QAction>
#include <QGroupBox>
#include <QToolButton>

using korva::nota_entrada::TAbaFinanceiroNotaEntrada;

namespace {

// The detail window as the tab "Fin&anceiro" sees it.
class DetalheFinanceiroDaNota : public korva::nota_entrada::DetalheFinanceiroNota {
public:
    // Keeps a reference, not a copy, so the window must outlive the adapter; LigaFinanceiro stores
    // the adapter inside that same window.
    explicit DetalheFinanceiroDaNota(TF_Nota_Entrada_Detalhe_Novo& d) : d_(d) {}
    platform::db::Query& CabecalhoNota() const override { return d_.CabecalhoNota(); }
    void GravaAntesDaAba() override { d_.GravaAntesDaAba(); }
    void GravaCabecalho() override { d_.GravaCabecalho(); }
    void AtualizaCampos() override { d_.habilitaDesabilitaCampos(); }
    // Read from the window's category at each call, so a category changed after the tab was linked
    // is seen without linking again.
    int CreditoIcmsAtivoPermanente() const override { return d_.Categoria.creditoIcmsAtivoPermanente; }
    int ObrigatorioTituloPagar() const override { return d_.Categoria.obrigatorioTituloPagar; }
    bool AprovacaoTituloPagar() const override
    {
        // The main invoice window may not exist; the pointer is tested first and its absence
        // counts as no approval required.
        return F_Nota_Entrada_Novo && F_Nota_Entrada_Novo->v_AprovacaoTituloPagar;
    }

private:
    TF_Nota_Entrada_Detalhe_Novo& d_;
};

// The invoice as the titles-payable windows see it while the tab works on its titles.
class JanelaNotaDoDetalhe : public korva::titulo_pagar::JanelaNotaEntrada {
public:
    // Both members are references and the callers build this object on their stack, so it is valid
    // only until the titles-payable call it was made for returns.
    JanelaNotaDoDetalhe(TF_Nota_Entrada_Detalhe_Novo& d, TAbaFinanceiroNotaEntrada& aba) : d_(d), aba_(aba) {}
    // Flag and due-date mark are read from the tab when asked, so a value the tab receives after
    // construction, even during the call, is the one returned.
    QString Flag() const override { return aba_.flag; }
    QString InsereDataVencimentoTitulo() const override { return aba_.InsereDataVencimentoTitulo; }
    // Fills a new structure from the header's current record at each call. Later changes to the
    // header do not reach a structure already handed out; the caller has to ask again.
    korva::titulo_pagar::NotaDoTitulo Nota() const override
    {
        auto& c = d_.CabecalhoNota();
        korva::titulo_pagar::NotaDoTitulo n;
        n.sequencialNotaEntrada = c.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
        n.codigoEmpresa = c.FieldByName("CODIGO_EMPRESA")->Value();
        n.codigoFornecedor = c.FieldByName("CODIGO_FORNECEDOR")->Value();
        n.codigoCliente = c.FieldByName("CODIGO_CLIENTE")->Value();
        n.valorTotal = c.FieldByName("VALOR_TOTAL")->Value();
        n.numeroNota = c.FieldByName("NOTA_ENTRADA")->AsString();
        n.sequencialCategoriaEntrada = c.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value();
        n.especie = c.FieldByName("ESPECIE")->AsString();
        return n;
    }

private:
    TF_Nota_Entrada_Detalhe_Novo& d_;
    TAbaFinanceiroNotaEntrada& aba_;
};

}  // namespace

// Connects the tabs to this window. The two tab pointers come first because the rest of the
// method, and the lambdas when they run later, go through them. The lambdas capture the window
// itself, so they must not be called after it is destroyed.
void TF_Nota_Entrada_Detalhe_Novo::LigaFinanceiro()
{
    AbaFinanceiro = ui_->AbaFinanceiro;
    AbaHistoricoBem = ui_->AbaHistoricoBem;
    // The adapter is owned by the window and has to exist before Liga, which receives it by
    // reference.
    DetalheParaFinanceiro = std::make_unique<DetalheFinanceiroDaNota>(*this);
    AbaFinanceiro->Liga(*DetalheParaFinanceiro);
    AbaHistoricoBem->Liga(*this);
    AbaFinanceiro->IncluiTituloManual = [this](const platform::Decimal& Valor, const QVariant& Favorecido,
                                               const QVariant& EmpresaLocal) {
        return IncluiTituloManual(Valor, Favorecido, EmpresaLocal);
    };
    AbaFinanceiro->AlteraTitulo = [this](const QVariant& Titulo) { AlteraTituloPagar(Titulo); };
    AbaFinanceiro->TituloVisivel = [](const QVariant& Titulo) {
        return korva::titulo_pagar::TitulosPagarDaNotaRegistrados().TituloVisivelNaLista(Titulo);
    };
    LigaContabil();
    Ganchos.PossuiTitulos = [this] { return AbaFinanceiro->PossuiTitulos(); };
    // The SQL text is set before the parameter, which is found by its name in that text, and the
    // commit flag before ExecSQL, so that it applies to this execution.
    Ganchos.GeraCustoFrete = [this] {
        platform::db::Query bloco(&korva::BancoCompartilhado());
        bloco.SQL().SetText(QStringLiteral("CALL PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_NOTA_FRETE(:sequencial_nota)"));
        bloco.ParamByName(QStringLiteral("sequencial_nota"))->SetValue(Campo("SEQUENCIAL_NOTA_ENTRADA")->Value());
        bloco.EndsWithCommit = true;
        bloco.ExecSQL();
    };
    // The capture copies the hook already installed before the assignment replaces it, which forms
    // a chain. Running this method twice on one window would wrap this lambda in itself and open
    // the tab twice for each update.
    Ganchos.AtualizaAba = [this, anterior = Ganchos.AtualizaAba](const QString& aba) {
        // Tested because calling an empty std::function throws, and no earlier hook need have been
        // installed.
        if (anterior)
            anterior(aba);
        // The page name must match exactly; a name that is neither of these two goes no further
        // than the earlier hook.
        if (aba == u"TabSheetCusto")
            AbaFinanceiro->Abre();
        if (aba == u"TabSheetEquipamento")
            AbaHistoricoBem->Abre();
    };
}

// Installs the exit checks of the commitment and cost-object edits, then the lookup buttons and
// F3. The exit handlers are assigned first because a lookup ends by calling the handler of its
// edit.
void TF_Nota_Entrada_Detalhe_Novo::LigaContabil()
{
    // Abort comes last since it ends the running event: the user must already have seen the
    // message and the focus must be back on the refused control. The handlers capture this lambda
    // by copy, as the local one is gone when LigaContabil returns.
    auto recusa = [this](const QString& texto, QWidget* campo) {
        platform::ui::MessageDlg(texto, platform::ui::mtWarning, {platform::ui::mbOK});
        campo->setFocus();
        platform::Abort();
    };
    // Outside edit mode leaving the control does nothing, so merely tabbing through a header does
    // not write to it.
    ui_->DBEditEmpenho->OnExit = [this, recusa] {
        if (!EmEdicao())
            return;
        const QString codigo = ui_->DBEditEmpenho->text();
        // Done before the empty-code test, so erasing the code also replaces the old description
        // instead of leaving it beside an empty code.
        Campo("DESCRICAO_EMPENHO")
            ->SetValue(korva::sql::Valor(QStringLiteral("SELECT DESCRICAO FROM KORVA_GER.EMPENHO WHERE CODIGO_EMPENHO = :CODIGO"),
                                         {{"CODIGO", codigo}}));
        if (codigo.isEmpty())
            return;
        const bool unificado = korva::RetornaConfig(QStringLiteral("plano_contas_unificado")).toInt() == 1;
        // Runs before the refusal check, so the cost object and its control have already been
        // adjusted when the message for the commitment appears.
        if (unificado)
            VerificaContaContabil(codigo);
        // The rule answers with the text to show; an empty text means the code is accepted.
        const QString texto = korva::nota_entrada::RecusaEmpenhoCabecalho(codigo, unificado);
        if (!texto.isEmpty())
            recusa(texto, ui_->DBEditEmpenho);
    };
    // Unlike the commitment's handler, this one has no early return for an empty code: the refusal
    // rule receives it too and decides whether it is acceptable.
    ui_->DBEditObjetoCusto->OnExit = [this, recusa] {
        if (!EmEdicao())
            return;
        const QString codigo = ui_->DBEditObjetoCusto->text();
        // The column is cast to text because the code arrives as typed. Letters then simply match
        // no row, where a numeric comparison could raise a conversion error.
        Campo("DESCRICAO_OBJETO_CUSTO")
            ->SetValue(korva::sql::Valor(QStringLiteral("SELECT DESCRICAO FROM KORVA_GER.OBJETO_CUSTO "
                                                        "WHERE CAST(CODIGO_OBJETO_CUSTO AS TEXT) = :CODIGO"),
                                         {{"CODIGO", codigo}}));
        const QString texto = korva::nota_entrada::RecusaObjetoCustoCabecalho(codigo);
        if (!texto.isEmpty())
            recusa(texto, ui_->DBEditObjetoCusto);
    };
    // The lookups return the code into the header and run the edit's exit check.
    auto escolhe = [this](platform::ui::DBEdit* edit, const char* campo, const QVariant& valor) {
        // An invalid or Null value means nothing was chosen: the header keeps its values and is
        // not put into edit mode.
        if (!valor.isValid() || valor.isNull())
            return;
        // Edit mode must come before the assignment, and the exit handler below also depends on
        // it, since it returns at once when the header is not being edited.
        PoeEmEdicao();
        Campo(campo)->SetValue(valor);
        // Called by hand because assigning the field does not make the control lose focus. It
        // gives a chosen code the same description lookup and refusal as a typed one.
        edit->OnExit();
    };
    // The unified-chart setting is read at each click, so a change to it applies without reopening
    // the window.
    platform::ui::On(ui_->b_empenho, &QToolButton::clicked, [this, escolhe] {
        const bool unificado = korva::RetornaConfig(QStringLiteral("plano_contas_unificado")).toInt() == 1;
        const auto p = korva::nota_entrada::PesquisaEmpenhoCabecalho(Campo("CODIGO_EMPRESA")->Value(), unificado);
        escolhe(ui_->DBEditEmpenho, "CODIGO_EMPENHO", F_PesquisaGlobal2->Open(p.sql, p.valores, 2, 1, 1, pgWordSearch));
    });
    platform::ui::On(ui_->b_objeto_custo, &QToolButton::clicked, [this, escolhe] {
        const bool unificado = korva::RetornaConfig(QStringLiteral("plano_contas_unificado")).toInt() == 1;
        // Keeps its default contents when the chart is not unified; only the unified chart narrows
        // the search by the header's commitment and company.
        korva::nota_entrada::RegraContaObjeto conta;
        if (unificado) {
            VerificaContaContabil(Campo("CODIGO_EMPENHO")->Value());
            conta = korva::nota_entrada::RegraDaConta(Campo("CODIGO_EMPENHO")->Value(), Campo("CODIGO_EMPRESA")->Value());
        }
        const auto p = korva::nota_entrada::PesquisaObjetoCabecalho(unificado, conta);
        escolhe(ui_->DBEditObjetoCusto, "CODIGO_OBJETO_CUSTO", F_PesquisaGlobal2->Open(p.sql, p.valores, 2, 1, 1, pgWordSearch));
    });
    korva::nota_entrada::LigaF3(ui_->DBEditEmpenho, ui_->b_empenho);
    korva::nota_entrada::LigaF3(ui_->DBEditObjetoCusto, ui_->b_objeto_custo);
}

// The header's account decides its cost object in the unified chart.
void TF_Nota_Entrada_Detalhe_Novo::VerificaContaContabil(const QVariant& codigoEmpenho)
{
    const QString situacao = Campo("SITUACAO")->AsString();
    const auto regra = korva::nota_entrada::RegraDaConta(codigoEmpenho, Campo("CODIGO_EMPRESA")->Value());
    // Only the first letter of the situation counts. With C, F or R, or when no rule is found for
    // the account, the method leaves before touching the header or the control's enabled state.
    if (situacao.startsWith(u'C') || situacao.startsWith(u'F') || situacao.startsWith(u'R') || !regra.encontrada)
        return;
    if (regra.objetoImposto) {
        PoeEmEdicao();
        Campo("CODIGO_OBJETO_CUSTO")->SetValue(*regra.objetoImposto);
        Campo("DESCRICAO_OBJETO_CUSTO")
            ->SetValue(regra.objetoImposto->isNull() ? QVariant() : QVariant(regra.descricaoObjetoUnico));
    }
    // Also runs when no object is imposed, so changing to an account that does not lock the object
    // enables the control that the previous account had disabled.
    ui_->DBEditObjetoCusto->setEnabled(!regra.objetoTravado && situacao != u"F");
}

void TF_Nota_Entrada_Detalhe_Novo::AbreFinanceiro()
{
    // NVL covers a Null column, and toInt turns the invalid value of a missing parameter row into
    // 0, so both cases hide the group.
    const int compensa = korva::sql::Valor(QStringLiteral("SELECT NVL(UTILIZA_COMPENSACAO_FINANCEIRA, 0) FROM KORVA_FIN.PARAMETROS "
                                                          "WHERE CODIGO_EMPRESA = :EMPRESA"),
                                           {{"EMPRESA", Campo("CODIGO_EMPRESA")->Value()}})
                             .toInt();
    // The invoice's own company offsets receivables, and never on a return.
    AbaFinanceiro->GrCompensados->setVisible(compensa == 1 && Campo("DEVOLUCAO")->AsInteger() == 0);
    // A header still being inserted stops here, with the group's visibility already set but
    // neither tab opened.
    if (cabecalho_->State() == platform::db::DataSetState::Insert)
        return;
    AbaFinanceiro->Abre();
    AbaHistoricoBem->Abre();
}

// A closed or empty item query counts as passed, because there is no item to check; otherwise the
// financial tab gives the answer.
bool TF_Nota_Entrada_Detalhe_Novo::Verifica_RateioItem()
{
    auto& item = ItensImpostos->Q_Item_Entrada;
    if (!item.Active() || item.IsEmpty())
        return true;
    return AbaFinanceiro->Verifica_RateioItem(item);
}

namespace {

// Sales orders of the invoice's occurrence bulletins, which suggest a manual title's due date.
QList<QVariant> PedidosDosBoletins(const QVariant& Nota)
{
    const auto q = korva::sql::Abre(QStringLiteral("SELECT DISTINCT SEQUENCIAL_PEDIDO FROM KORVA_VEN.BOLETIM_OCORRENCIA_DEV "
                                                   "WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND SEQUENCIAL_PEDIDO IS NOT NULL"),
                                    {{"NOTA", Nota}});
    QList<QVariant> pedidos;
    for (q->First(); !q->Eof(); q->Next())
        pedidos << q->Fields(0)->Value();
    return pedidos;
}

}  // namespace

// Gathers a title's data from the header, the company's parameters and the suggested due date,
// then passes it on with the window adapter. The result of that call goes back unchanged to the
// tab's hook.
QVariant TF_Nota_Entrada_Detalhe_Novo::IncluiTituloManual(const platform::Decimal& Valor, const QVariant& Favorecido,
                                                          const QVariant& EmpresaLocal)
{
    JanelaNotaDoDetalhe janela(*this, *AbaFinanceiro);
    auto& c = *cabecalho_;
    const QDate entrada = c.FieldByName("DATA_ENTRADA")->AsDateTime().date();
    const int dias = korva::sql::Valor(QStringLiteral("SELECT NVL(DIAS_MINIMO_VENCIMENTO, 0) FROM KORVA_FIN.PARAMETROS "
                                                      "WHERE CODIGO_EMPRESA = :EMPRESA"),
                                       {{"EMPRESA", c.FieldByName("CODIGO_EMPRESA")->Value()}})
                         .toInt();
    const QVariant nota = c.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
    const QString sugestao = korva::nota_entrada::VencimentoSugeridoDaNota(
        nota, PedidosDosBoletins(nota),
        korva::sql::Existe(QStringLiteral("SELECT 1 FROM KORVA_MAT.ORDEM_COMPRA_ENTREGUE WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"),
                           {{"NOTA", nota}}));
    const QDate hoje = korva::RetornaDataServidor().date();
    // The minimum days only move the base date: entry on 10 March with 5 days gives 15 March,
    // while 0 or a negative number keeps 10 March. The suggestion and the server's date are then
    // weighed against that base.
    QDate vencimento = korva::nota_entrada::VencimentoComSugestao(dias > 0 ? entrada.addDays(dias) : entrada, sugestao, hoje);
    // Must be set before the title call below, which can read it through the adapter. It is
    // cleared when there is no suggestion, so the mark of an earlier title does not carry over.
    AbaFinanceiro->InsereDataVencimentoTitulo = sugestao.isEmpty() ? QString() : QStringLiteral("S");
    const auto taxaDesconto = korva::nota_entrada::TaxaDescontoContratual(nota, c.FieldByName("CODIGO_EMPRESA")->Value());
    // Taken on the invoice total, not on the title's value, and rounded half to even: 1234.60 at
    // 2.5 gives 30.865, which becomes 30.86. Without a contractual rate it is zero.
    const platform::Decimal desconto =
        taxaDesconto ? (c.FieldByName("VALOR_TOTAL")->AsDecimal() * *taxaDesconto)
                           .Divide(platform::Decimal::FromUnscaled(100, 0), 2, platform::Rounding::HalfEven)
                     : platform::Decimal();

    korva::titulo_pagar::TituloManualDaNota titulo;
    titulo.sequencialNotaEntrada = nota;
    titulo.codigoEmpresa = c.FieldByName("CODIGO_EMPRESA")->Value();
    titulo.codigoEmpresaLocal = EmpresaLocal;
    // The payee comes from the caller, while the commitment further down is looked up by the
    // header's supplier, so the two may belong to different suppliers.
    titulo.codigoFornecedor = Favorecido;
    titulo.emissao = entrada;
    titulo.vencimento = vencimento;
    titulo.valor = Valor;
    titulo.codigoIndice = c.FieldByName("CODIGO_INDICE")->Value();
    titulo.descricaoIndice = c.FieldByName("DESCRICAO_INDICE")->Value();
    // A positive amount implies the rate exists, so it can be dereferenced here. A rate whose
    // discount rounds to zero is left out: 0.10 at 2.5 yields 0.00.
    if (desconto > platform::Decimal()) {
        titulo.taxaDesconto = *taxaDesconto;
        // The later of today and the due date: due on 10 May and entered on 12 May gives 12 May.
        titulo.dataDesconto = hoje > vencimento ? hoje : vencimento;
    }
    const QVariant complemento = korva::sql::Valor(
        QStringLiteral("SELECT COMPLEMENTO_TITULO FROM KORVA_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = :EMPRESA"),
        {{"EMPRESA", c.FieldByName("CODIGO_EMPRESA")->Value()}});
    titulo.numeroTitulo = korva::sql::Valor(QStringLiteral("SELECT KORVA_FIN.COMPLEMENTO_TITULO(:NOTA, :COMPLEMENTO, :NUMERO)"),
                                            {{"NOTA", nota},
                                             {"COMPLEMENTO", complemento},
                                             {"NUMERO", c.FieldByName("NUMERO_COMPLEMENTO")->Value()}});
    // The commitment the invoice's supplier is booked under.
    titulo.codigoEmpenho = korva::sql::Valor(
        QStringLiteral("SELECT CODIGO_EMPENHO FROM KORVA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR"),
        {{"CODIGO_FORNECEDOR", c.FieldByName("CODIGO_FORNECEDOR")->Value()}});
    titulo.gravaDireto = korva::RetornaConfig(QStringLiteral("insere_titulo_automatico_nf")).toInt() == 1;
    const QVariant dataCusto = korva::RetornaConfig(QStringLiteral("Data_Sistema_Custo_NE"));
    // The setting is tested for a value before the comparison because an invalid QDate sorts
    // before every valid one and would pass. The start date itself counts: with 1 June set, an
    // entry on 1 June qualifies and one on 31 May does not.
    titulo.custoDasOrdens = titulo.gravaDireto && dataCusto.isValid() && !dataCusto.isNull() && entrada.isValid()
                            && dataCusto.toDate() <= entrada && c.FieldByName("VALOR_TOTAL")->AsDecimal() > platform::Decimal();
    return korva::titulo_pagar::TitulosPagarDaNotaRegistrados().IncluiTituloManual(titulo, janela);
}

void TF_Nota_Entrada_Detalhe_Novo::AlteraTituloPagar(const QVariant& Titulo)
{
    JanelaNotaDoDetalhe janela(*this, *AbaFinanceiro);
    const QString situacao = Campo("SITUACAO")->AsString();
    // An invoice also counts as closed when its carrier's plan generates titles automatically.
    // That plan is consulted only if the situation's first letter has not already decided.
    const bool fechada = situacao.startsWith(u'C') || situacao.startsWith(u'F') || situacao.startsWith(u'R')
                         || korva::nota_entrada::PlanoDaTransportadora(Campo("SEQUENCIAL_NOTA_ENTRADA")->Value()).geraAutomatico;
    // A false result is reported to the user as a missing right to change the title; the closed
    // state is passed in and not refused here.
    if (!korva::titulo_pagar::TitulosPagarDaNotaRegistrados().AlteraTitulo(Titulo, fechada, janela))
        platform::ui::MessageDlg(QStringLiteral("Usuário não possui direitos para alterar este vencimento !"),
                                 platform::ui::mtInformation, {platform::ui::mbOK});
}
