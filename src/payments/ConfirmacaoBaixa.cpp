/*
 * Checks a write-off of payable titles, asks for confirmation and settles it in the database.
 * Confirma runs Verifica, which stops at the first failed check and otherwise passes on to the
 * offset alone, to the received-cheque service or to the ordinary payment; Finaliza offers the
 * prints once the outcome is Fechada. The data object handed in is shared by these steps: the
 * checks write totals and receipt amounts into it and the settlement reads them, so the order
 * matters. Both settlements written here use one transaction each, which is rolled back before the
 * failure is shown. Cancela stands apart and only drops the transaction on the server.
 */
#include "src/payments/ConfirmacaoBaixa.h"

#include "src/payments/FalhaBaixa.h"
#include "src/payments/RegrasLinhaBaixa.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/records/payables/ComprovanteRetencao.h"
#include "src/records/payables/LiquidacaoPagamento.h"

#include <exception>

using platform::Decimal;
using platform::Rounding;
using namespace platform::ui;
namespace pagar = korva::registros::pagar;

namespace korva::pagamento {

namespace {

const QString kConfirma = QStringLiteral("Confirma baixa do título!");

// What a "0.00" mask shows, read back: two places, halves away from zero.
Decimal DuasCasas(const Decimal& valor) { return valor.Round(2, Rounding::HalfAwayFromZero); }

// Ties go to the even cent, unlike DuasCasas: 0.125 becomes 0.12 here and 0.13 there. Used for the
// advance check only.
Decimal Centavos(const Decimal& valor) { return valor.Round(2, Rounding::HalfEven); }

bool Sim(const QString& texto, MsgDlgType tipo) { return MessageDlg(texto, tipo, mbYesNo) == mrYes; }

void Recusa(const QString& texto, MsgDlgType tipo) { MessageDlg(texto, tipo, {mbOK}); }


// The open value in the paying account's currency.
Decimal NaMoedaDaConta(const Decimal& valor, const TituloConfirmacao& t, const DadosConfirmacaoBaixa& d)
{
    // With a rate of 5, an open value of 100 stays 100 when the title already has the account's
    // index, becomes 500 when its index is moedaEstrangeira1, and becomes 20 in the remaining
    // case. The order counts: a title in the account's own index is never converted, even if that
    // index is also moedaEstrangeira1.
    if (t.codigoIndice == d.indiceContaDefault)
        return valor;
    if (t.codigoIndice == d.moedaEstrangeira1)
        return valor * d.valorIndiceConta;
    // Guards the division below: with a zero rate the value passes through unconverted.
    if (d.valorIndiceConta.IsZero())
        return valor;
    // Six places are kept so that callers do the rounding to cents: 100 at a rate of 3 gives
    // 33.333333, which DuasCasas turns into 33.33.
    return valor.Divide(d.valorIndiceConta, 6, Rounding::HalfAwayFromZero);
}

// Ties a charge's name to the title members holding its account and its amount, so one loop in
// PagamentoComum can check them all through member pointers.
struct ContaEncargo {
    const char* nome;
    std::optional<qint64> TituloConfirmacao::*conta;
    std::optional<Decimal> TituloConfirmacao::*valor;
};

// Both pointers of a row must belong to the same charge. The row order decides which missing
// account is reported first.
const ContaEncargo kContasEncargo[] = {
    {"Acréscimo 1", &TituloConfirmacao::contaAcrescimo1, &TituloConfirmacao::acrescimo1},
    {"Acréscimo 2", &TituloConfirmacao::contaAcrescimo2, &TituloConfirmacao::acrescimo2},
    {"Desconto 1", &TituloConfirmacao::contaDesconto1, &TituloConfirmacao::desconto1},
    {"Desconto 2", &TituloConfirmacao::contaDesconto2, &TituloConfirmacao::desconto2},
};

std::vector<qint64> ChavesTitulos(const DadosConfirmacaoBaixa& d)
{
    std::vector<qint64> chaves;
    chaves.reserve(d.titulos.size());
    for (const auto& t : d.titulos)
        chaves.push_back(t.sequencialTituloPagar);
    return chaves;
}

pagar::CabecalhoBaixa Cabecalho(const CabecalhoConfirmacao& c)
{
    pagar::CabecalhoBaixa g;
    g.id = c.idTransacaoPagamento;
    g.empresa = c.codigoEmpresa;
    g.empresaLocal = c.codigoEmpresaLocal;
    g.usuario = c.usuario;
    g.data = c.data;
    g.contaCorrente = c.sequencialContaCorrente;
    g.dataBaixa = c.dataBaixa;
    g.historico = c.codigoHistoricoBancario;
    g.especie = c.codigoEspecieMovimento;
    g.documento = c.documento;
    g.nominal = c.nominal;
    g.valorLimiteCobranca = c.valorLimiteCobranca;
    g.dataVencimento = c.dataVencimento;
    g.numeroRecibo = c.numeroRecibo;
    g.tcValor = c.tcValor;
    return g;
}

// Gross and net come in as arguments because, after an offset, they are the remaining open amount
// and not the values stored in the title. Everything else is copied from the title or the header.
pagar::LinhaTransacaoTitulo Linha(const TituloConfirmacao& t, const DadosConfirmacaoBaixa& d, const Decimal& bruto,
                                  const Decimal& liquido)
{
    pagar::LinhaTransacaoTitulo l;
    l.id = t.idTransacaoTituloPagar;
    l.transacao = d.cabecalho.idTransacaoPagamento;
    l.titulo = t.sequencialTituloPagar;
    l.tipoBaixa = t.codigoTipoBaixa;
    l.valorBruto = bruto;
    l.valorLiquido = liquido;
    // An absent charge is written as zero, while its account may stay empty.
    l.acrescimo1 = t.acrescimo1.value_or(Decimal(0));
    l.acrescimo2 = t.acrescimo2.value_or(Decimal(0));
    l.desconto1 = t.desconto1.value_or(Decimal(0));
    l.desconto2 = t.desconto2.value_or(Decimal(0));
    l.contaAcrescimo1 = t.contaAcrescimo1;
    l.contaAcrescimo2 = t.contaAcrescimo2;
    l.contaDesconto1 = t.contaDesconto1;
    l.contaDesconto2 = t.contaDesconto2;
    l.data = d.cabecalho.dataBaixa;
    l.moedaPagamento = t.moedaPagamento;
    l.valorCotacao = t.valorCotacao;
    l.valorAberto = t.valorAberto;
    l.valorBruto2 = t.valorBruto2;
    l.numeroRecibo = t.numeroRecibo;
    l.observacao = t.observacao;
    return l;
}

// Read from the configuration at each call; text that is not a number converts to 0 and so gives
// false.
bool Pais5860() { return RetornaConfig(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt() == 5860; }

}  // namespace

ConfirmacaoBaixa::ConfirmacaoBaixa(ServicosConfirmacaoBaixa servicos) : servicos_(std::move(servicos)) {}

// "1.234.567,89" first loses its dots, giving "1234567,89", and then its comma becomes a point,
// giving 1234567.89. Swapping the two steps would also remove the new decimal point and yield
// 123456789. Text that does not parse counts as zero.
Decimal ConfirmacaoBaixa::LeCaption(const QString& caption)
{
    QString texto = caption.trimmed();
    texto.remove(QLatin1Char('.'));
    texto.replace(QLatin1Char(','), QLatin1Char('.'));
    const auto valor = Decimal::TryParse(texto);
    return valor ? *valor : Decimal(0);
}

void ConfirmacaoBaixa::Foco(const QString& campo) const
{
    if (servicos_.foco)
        servicos_.foco(campo);
}

ResultadoConfirmacao ConfirmacaoBaixa::Confirma(DadosConfirmacaoBaixa& dados)
{
    ResultadoConfirmacao resultado;
    try {
        resultado = Verifica(dados);
        // Fechada also covers a "No" to the confirmation, so Finaliza looks at sucesso itself
        // before offering the payment receipt.
        if (resultado.desfecho == DesfechoConfirmacao::Fechada)
            Finaliza(dados, resultado);
    } catch (...) {
        // Nothing escapes the button: what failed outside the settlement is shown as it is.
        MostraFalhaBaixa(std::current_exception());
        // Back to the default, Recusada without success, whatever the result held before the
        // exception.
        resultado = {};
    }
    return resultado;
}

// Runs the checks in a fixed order and returns at the first refusal, so the user sees one message
// at a time. This method opens no transaction itself; the settlement it ends in does that.
ResultadoConfirmacao ConfirmacaoBaixa::Verifica(DadosConfirmacaoBaixa& d)
{
    const ResultadoConfirmacao recusada;
    // Stays zero until the common checks have passed; only then is totalCompensar copied into it,
    // so a refused press leaves no offset total behind.
    d.totalCompensacao = Decimal(0);
    if (servicos_.validaHistorico && !servicos_.validaHistorico())
        return recusada;
    if (servicos_.validaEspecie && !servicos_.validaEspecie())
        return recusada;
    // A write-off or pre-dated cheque date outside 1900-2099 is refused before anything is written.
    const std::pair<QDate, const char*> datas[] = {
        {d.cabecalho.dataBaixa.date(), "dbdDataBaixa"},
        {d.chequePreDatado ? d.cabecalho.dataVencimento.value_or(QDate()) : QDate(), "dbdVencimento"},
    };
    // Without a pre-dated cheque, or without a due date, the second entry holds a null QDate. That
    // a pre-dated cheque must have a date at all is demanded further down, with its own message.
    for (const auto& [data, campo] : datas)
        if (DataForaDoIntervalo(data)) {
            Recusa(QString::fromUtf8(kDataInvalida), mtError);
            Foco(QLatin1String(campo));
            return recusada;
        }
    if (d.retencao && (!d.comprovante || d.comprovante->numero.isEmpty())) {
        Recusa(QStringLiteral("ATENÇÃO! Este título possui retenção e o valor atingiu o piso estipulado, portanto é "
                              "obrigatório informar o comprovante de retenção!"),
               mtWarning);
        Foco(QStringLiteral("dbComprovanteRetencao"));
        return recusada;
    }
    // Read at this press, so advances changed since the last attempt count. Without the service,
    // the total already in the data is compared.
    if (d.modoAdiantamento && servicos_.totalAdiantamentos)
        d.totalAdiantamento = servicos_.totalAdiantamentos();
    // Both totals are brought to cents first, so 100.004 against 100.00 passes and 100.01 against
    // 100.00 is refused.
    if (d.modoAdiantamento && Centavos(d.totalAdiantamento) != Centavos(d.totalLiquido)) {
        Recusa(QStringLiteral("ATENÇÃO! O Valor Total dos Adiantamentos é diferente do Valor Total dos Títulos. Por "
                              "favor verifique."),
               mtWarning);
        return recusada;
    }
    // The net total is taken from the caption text, so the cheques are compared with the figure
    // the dialog holds there.
    const Decimal total = LeCaption(d.label9);
    if (d.tipoBaixa == QLatin1String("T")) {
        if (servicos_.chequesSelecionados) {
            const ChequesRecebidosSelecionados cheques = servicos_.chequesSelecionados();
            d.chequesSelecionados = cheques.quantidade;
            d.totalValorCheques = cheques.totalValor;
        }
        if (d.chequesSelecionados == 0) {
            Recusa(QStringLiteral("ATENÇÃO! Nenhum Cheque foi informado. Por favor verifique."), mtWarning);
            return recusada;
        }
        const QString mascara = QStringLiteral("#,###,###,##0.00");
        const QString textoCheques = FormatFloat(mascara, d.totalValorCheques);
        const QString textoTotal = FormatFloat(mascara, total);
        // The two sides are compared as text made with the same mask: differences the mask hides
        // do not refuse, and the message shows exactly the figures that were compared.
        if (textoCheques != textoTotal) {
            Recusa(QStringLiteral("Operação não permitida! O valor líquido total do(s) título(s) R$") + textoTotal +
                       QStringLiteral(" não confere com o valor total R$ ") + textoCheques +
                       QStringLiteral(" do(s) cheque(s)."),
                   mtError);
            return recusada;
        }
    }

    // Counted from zero at every press, so a second press does not add it twice.
    d.valorRetencao = Decimal(0);
    // Fetched once for all titles, as of dataBase, before the loop looks each one up.
    const auto abertos = pagar::ValoresAbertosTitulos(ChavesTitulos(d), d.dataBase);
    for (const TituloConfirmacao& t : d.titulos) {
        if (servicos_.atualizaMoeda)
            servicos_.atualizaMoeda(t.sequencialTituloPagar, d.indiceContaDefault);
        // Adds up the titles' descontos; the sum goes to the receipt after the loop.
        if (d.retencao)
            d.valorRetencao += t.descontos;
        // Every title, paid before or not: nothing is paid above what is open.
        const auto achado = abertos.find(t.sequencialTituloPagar);
        // A title absent from the result counts as having nothing open, so any positive gross
        // amount for it is refused.
        const Decimal aberto = achado == abertos.end() ? Decimal(0) : achado->second;
        // Rounding both sides keeps the extra places of the conversion from deciding. An open
        // value of 100 at a dividing rate of 3 becomes 33.33: a gross amount of 33.33 passes,
        // 33.34 is refused.
        if (DuasCasas(t.valorBruto) > DuasCasas(NaMoedaDaConta(aberto, t, d))) {
            Recusa(QStringLiteral("O Valor da Baixa do Título ") + t.numeroTitulo +
                       QStringLiteral(" ultrapassa o Valor Aberto! O Saldo disponível é R$ ") +
                       FormatFloat(QStringLiteral("##,###,##0.00"), aberto),
                   mtError);
            return recusada;
        }
    }
    // Fills the receipt in memory only; PagamentoComum writes it inside the settlement's
    // transaction.
    if (d.valorRetencao > Decimal(0) && d.comprovante) {
        d.comprovante->valorTransacao = d.valorRetencao;
        d.comprovante->codigoFornecedor = d.codigoFornecedor;
    }
    if (d.cabecalho.documento.trimmed().isEmpty()) {
        Recusa(QStringLiteral("É necessário informar o Documento !"), mtError);
        Foco(QStringLiteral("dbDocumento"));
        return recusada;
    }
    if (d.chequePreDatado && !d.cabecalho.dataVencimento) {
        Recusa(QStringLiteral("É necessário informar a data vencimento !"), mtError);
        Foco(QStringLiteral("dbdVencimento"));
        return recusada;
    }
    // A ticked receipt number must be filled in, and the text "0" counts as not filled in.
    if (d.numeroReciboMarcado && (d.textoNumeroRecibo == QLatin1String("0") || d.textoNumeroRecibo.isEmpty())) {
        Recusa(QStringLiteral("É necessário informar o número do recibo !"), mtError);
        Foco(QStringLiteral("dbNumeroRecibo"));
        return recusada;
    }
    d.totalCompensacao = d.totalCompensar;
    // Kind "CD" with something to offset needs no payment and ends here. With a zero offset it
    // goes on to PagamentoComum, which writes no title rows for that kind.
    if (d.tipoBaixa == QLatin1String("CD") && d.totalCompensacao > Decimal(0))
        return SomenteCompensacao(d);
    if (d.tipoBaixa == QLatin1String("T")) {
        if (servicos_.liquidaChequesRecebidos)
            servicos_.liquidaChequesRecebidos(d);
        // The settlement itself is continued in the service, so sucesso stays false and Finaliza
        // does not ask about the payment receipt.
        return {DesfechoConfirmacao::Fechada, false};
    }
    return PagamentoComum(d);
}

// Offsets the titles against receivables without any payment. The question comes before the
// transaction opens, so none is held while the user decides, and a "No" closes the dialog with
// nothing written.
ResultadoConfirmacao ConfirmacaoBaixa::SomenteCompensacao(DadosConfirmacaoBaixa& d)
{
    if (!Sim(kConfirma, mtInformation))
        return {DesfechoConfirmacao::Fechada, false};
    platform::db::Transaction transacao(BancoCompartilhado());
    try {
        if (d.painelCompensacao && d.totalCompensacao > Decimal(0))
            pagar::EncontroContas(transacao, d.empresaQLocal, d.titulosReceberCompensacao, ChavesTitulos(d));
        transacao.Commit();
    } catch (...) {
        // Captured before the rollback and shown after it, so the transaction is no longer open
        // while the message waits for the user.
        const auto erro = std::current_exception();
        transacao.Rollback();
        d.verificaExcecao = false;
        if (servicos_.armazenaPropriedades)
            servicos_.armazenaPropriedades();
        MostraFalhaBaixa(erro);
        return {};
    }
    return {DesfechoConfirmacao::Fechada, true};
}

// Handles every kind except "T" and an offset-only "CD". The checks and the question come first;
// the header, receipt, offset, rows, liquidation and cheque printing then share one transaction
// and stand or fall together.
ResultadoConfirmacao ConfirmacaoBaixa::PagamentoComum(DadosConfirmacaoBaixa& d)
{
    const ResultadoConfirmacao recusada;
    const bool compensacao = d.tipoBaixa == QLatin1String("CD");
    Decimal liquido = LeCaption(d.lblLiquidoValor);
    // Account, species, date and history are required only when money really leaves: a net value
    // of zero, or kind "CD", passes without them.
    if (!compensacao && liquido > Decimal(0) &&
        (d.cabecalho.numeroConta.trimmed().isEmpty() || d.cabecalho.codigoEspecieMovimento.trimmed().isEmpty() ||
         !d.cabecalho.dataBaixa.isValid() || d.cabecalho.textoHistorico.isEmpty())) {
        Recusa(QStringLiteral("Verifique se foram informados os dados da conta, do histórico, da espécie ou da data !"),
               mtError);
        return recusada;
    }
    if (d.modoCheque && servicos_.confereTotalCheques && !servicos_.confereTotalCheques())
        return {DesfechoConfirmacao::Parada, false};
    // Every title, the first lacking an account refused (not only the last row).
    for (const TituloConfirmacao& t : d.titulos) {
        for (const ContaEncargo& c : kContasEncargo) {
            const auto& conta = t.*(c.conta);
            const auto& valor = t.*(c.valor);
            // A missing or zero account is accepted only when its amount is present and equal to
            // zero. An amount of 0.00 without an account passes; 10.00 without an account, or an
            // absent amount without one, is refused.
            if ((!conta || *conta == 0) && (!valor || !valor->IsZero())) {
                Recusa(QStringLiteral("Falta digitar Conta %1 !").arg(QString::fromUtf8(c.nome)) + QLatin1Char('\r') +
                           QStringLiteral("Verifique os Parâmetros Financeiro da Empresa (") +
                           QString::number(d.empresaQLocal) + QStringLiteral(")") +
                           QStringLiteral(", na aba \"Liquidação Título\", ou clique em Modifica e informe a Conta."),
                       mtError);
                return recusada;
            }
        }
    }
    const qint64 id = d.cabecalho.idTransacaoPagamento;
    // A "No" does more than close the dialog: the pending transaction is cancelled on the server
    // with the one routine that fits the mode, advance being tested before cheque. If that fails,
    // the dialog stays open.
    if (!Sim(kConfirma, mtInformation)) {
        const pagar::Cancelamento rotina = d.modoAdiantamento ? pagar::Cancelamento::Adiantamento
                                           : d.modoCheque     ? pagar::Cancelamento::Cheques
                                                              : pagar::Cancelamento::Pagamento;
        platform::db::Transaction transacao(BancoCompartilhado());
        try {
            pagar::Cancela(transacao, id, {rotina});
            transacao.Commit();
        } catch (...) {
            const auto erro = std::current_exception();
            transacao.Rollback();
            MostraFalhaBaixa(erro);
            return recusada;
        }
        return {DesfechoConfirmacao::Fechada, false};
    }

    bool sucesso = false;
    // Saving the receipt stores its id in the data object. After a rollback that id would name a
    // row that does not exist, so the failure path puts this copy back.
    const auto comprovanteAntes = d.comprovante;
    platform::db::Transaction transacao(BancoCompartilhado());
    try {
        // Header and receipt share the settlement's transaction: a failure leaves neither.
        pagar::GravaCabecalhoBaixa(transacao, Cabecalho(d.cabecalho));
        // Written when it is new or already has an id; the returned id is kept because the
        // liquidation and the link below need it.
        if (d.comprovante && (d.comprovante->novo || d.comprovante->idRelacionamentoRetencaoIva != 0)) {
            pagar::ComprovanteRetencao c;
            c.id = d.comprovante->idRelacionamentoRetencaoIva;
            c.numero = d.comprovante->numero;
            c.empresa = d.comprovante->codigoEmpresa;
            c.fornecedor = d.comprovante->codigoFornecedor;
            c.indice = d.comprovante->codigoIndice;
            c.dataPagamentoFatura = d.comprovante->dataPagamentoFatura;
            c.valorTransacao = d.comprovante->valorTransacao;
            d.comprovante->idRelacionamentoRetencaoIva = pagar::GravaComprovanteRetencao(transacao, c);
        }
        d.compensouTitulosReceber = false;
        // Filled in the order of d.titulos, so abertos[i] belongs to d.titulos[i] in the row loop
        // below.
        std::vector<Decimal> abertos;
        bool segue = !compensacao;
        if (d.totalCompensacao > Decimal(0)) {
            // Only an offset that ran changes what is left to pay.
            if (d.painelCompensacao) {
                pagar::EncontroContas(transacao, d.empresaQLocal, d.titulosReceberCompensacao, ChavesTitulos(d));
                // The caption's net no longer holds after the offset, so it is rebuilt from what
                // is still open. If two titles are left with 0 and 30, abertos holds 0 and 30 and
                // liquido becomes 30.
                liquido = Decimal(0);
                const auto restantes = pagar::ValoresAbertosTitulos(ChavesTitulos(d), d.dataBase);
                for (const TituloConfirmacao& t : d.titulos) {
                    const auto achado = restantes.find(t.sequencialTituloPagar);
                    // A title that no longer appears among the open ones counts as fully offset,
                    // with 0 left.
                    abertos.push_back(
                        DuasCasas(NaMoedaDaConta(achado == restantes.end() ? Decimal(0) : achado->second, t, d)));
                    liquido += abertos.back();
                }
            }
            // Kind "CD" never goes on to pay; other kinds do so only while something is left. If
            // no offset ran, liquido still holds the caption's value.
            segue = !compensacao && liquido > Decimal(0);
            // Tells the row loop to pay the remaining open amounts instead of the titles' own
            // gross and net.
            d.compensouTitulosReceber = segue && d.painelCompensacao;
        }
        if (segue) {
            for (size_t i = 0; i < d.titulos.size(); ++i) {
                const TituloConfirmacao& t = d.titulos[i];
                const Decimal bruto = d.compensouTitulosReceber ? abertos[i] : t.valorBruto;
                const Decimal liq = d.compensouTitulosReceber ? abertos[i] : t.valorLiquido;
                // A title with nothing left to pay gets no row: of the remainders 0 and 30, only
                // the 30 is written.
                if (liq <= Decimal(0))
                    continue;
                pagar::InsereLinhaEfetuada(transacao, Linha(t, d, bruto, liq));
                // Only titles whose local company differs from their company are changed, and only
                // with the setting at 1. A zero empresaQEmpresa falls back to empresaQLocal.
                if (d.utilizaEmpresaLocalConformeContaCorrente == 1 && t.codigoEmpresaLocal != t.codigoEmpresa)
                    pagar::AtualizaEmpresaLocalTitulo(transacao, t.sequencialTituloPagar,
                                                      d.empresaQEmpresa != 0 ? d.empresaQEmpresa : d.empresaQLocal);
            }
            // Selects the cheque liquidation that takes the receipt's id. Cheque mode is tested
            // before advance mode, and titles are the fallback.
            const bool comRecibo = d.retencao && d.comprovante && !d.comprovante->numero.trimmed().isEmpty();
            if (d.modoCheque && comRecibo)
                pagar::Liquida(transacao, id, pagar::Liquidacao::ChequesComRetencao,
                               d.comprovante->idRelacionamentoRetencaoIva);
            else if (d.modoCheque)
                pagar::Liquida(transacao, id, pagar::Liquidacao::Cheques);
            else if (d.modoAdiantamento)
                pagar::Liquida(transacao, id, pagar::Liquidacao::Adiantamento);
            else
                pagar::Liquida(transacao, id, pagar::Liquidacao::Titulos);
            if (d.retencao && d.comprovante) {
                // Outside cheque mode the liquidation did not receive the receipt's id, so the
                // link to the transaction is made here.
                if (!d.modoCheque)
                    pagar::LigaComprovanteTransacao(transacao, d.comprovante->idRelacionamentoRetencaoIva, id);
                pagar::GeraComprovanteRetencao(transacao, pagar::TransacaoDoComprovante(d.comprovante->numero),
                                               d.codigoFornecedor, d.dataBase);
            }
            // Cheques print inside the settlement: a failed print undoes it.
            if (d.imprimeChequeAvulso != 0 && d.cabecalho.siglaEspecie.trimmed() == QLatin1String("CHE") &&
                Sim(QStringLiteral("Deseja imprimir o Cheque?"), mtConfirmation)) {
                // Read after the liquidation has run, by the id of the transaction just settled.
                const auto movimentos = pagar::MovimentosChequeTransacao(id);
                for (size_t i = 0; i < movimentos.size(); ++i) {
                    if (servicos_.imprimeCheque)
                        servicos_.imprimeCheque(movimentos[i].movimento);
                    // Asked only between two cheques: three cheques give at most two questions and
                    // the last gives none. Cancel ends the printing alone; the settlement still
                    // goes on to its commit.
                    if (i + 1 < movimentos.size() &&
                        MessageBox(QStringLiteral("Cheque n°") + movimentos[i].documento + QStringLiteral(" impresso!") +
                                       QLatin1Char('\r') +
                                       QStringLiteral("Pressione \"OK\" para imprimir o próximo ou \"Cancelar\" para "
                                                      "interromper a impressão."),
                                   QString(), MB_OKCANCEL | MB_ICONINFORMATION) == IDCANCEL)
                        break;
                }
            }
            // Runs on the same id after the liquidation and inside its transaction, so a failure
            // here undoes the settlement as well.
            if (d.modoCheque)
                pagar::Cancela(transacao, id, {pagar::Cancelamento::Pagamento});
            sucesso = true;
        }
        transacao.Commit();
    } catch (...) {
        // The exception is kept first, then the rollback and the restoring of the data object
        // follow, and the message comes last. By the time the user reads it, the data is ready for
        // another press.
        const auto erro = std::current_exception();
        transacao.Rollback();
        d.comprovante = comprovanteAntes;
        d.compensouTitulosReceber = false;
        d.verificaExcecao = false;
        if (servicos_.armazenaPropriedades)
            servicos_.armazenaPropriedades();
        MostraFalhaBaixa(erro);
        return recusada;
    }
    return {DesfechoConfirmacao::Fechada, sucesso};
}

void ConfirmacaoBaixa::Finaliza(const DadosConfirmacaoBaixa& d, const ResultadoConfirmacao& resultado)
{
    // The conditions are tested from left to right, so the question appears only after a completed
    // settlement and with the setting at 1.
    if (resultado.sucesso && RetornaConfig(QStringLiteral("IMPRIME_RECIBO_LIQ_PAGAR")).toInt() == 1 &&
        Sim(QStringLiteral("Deseja Imprimir recibo?"), mtConfirmation) && servicos_.imprimeReciboBaixa)
        servicos_.imprimeReciboBaixa();
    // Asked independently of the payment receipt, and only for a write-off with withholding where
    // Pais5860 holds.
    if (d.retencao && Pais5860() && Sim(QStringLiteral("Deseja Imprimir o Comprovante de Retenção?"), mtConfirmation) &&
        servicos_.imprimeComprovanteRetencao)
        servicos_.imprimeComprovanteRetencao();
}

void ConfirmacaoBaixa::Cancela(const DadosConfirmacaoBaixa& d)
{
    const qint64 id = d.cabecalho.idTransacaoPagamento;
    std::vector<pagar::Cancelamento> rotinas;
    // Cheque mode runs Cheques, then Compensacao, then the routine added below; the other modes
    // run that last one alone.
    if (d.modoCheque)
        rotinas = {pagar::Cancelamento::Cheques, pagar::Cancelamento::Compensacao};
    rotinas.push_back(d.modoAdiantamento ? pagar::Cancelamento::Adiantamento : pagar::Cancelamento::Pagamento);
    try {
        // Opened inside the try, so a failure to start is shown like any other and does not reach
        // the caller. Receipts and cancellation share the transaction, the receipts being deleted
        // first.
        platform::db::Transaction transacao(BancoCompartilhado());
        if (Pais5860())
            pagar::ApagaComprovantesTransacao(transacao, id);
        pagar::Cancela(transacao, id, rotinas);
        transacao.Commit();
    } catch (...) {
        MostraFalhaBaixa(std::current_exception());
    }
}

}  // namespace korva::pagamento
