/*
 * Creates further titles from a stored one, one transaction per title. GeraParcelas reads the
 * source once, then for each instalment works out the due date, has the distribution checked,
 * settles value and number, refuses a duplicate number, and inserts the title with its cost rows.
 * NumeroParcela and VencimentoParcela derive their results from the source number or base date and
 * the index, not from the previous instalment. Exceptions end a run early, so progress is reported
 * through the caller's resultado rather than a return value.
 */
#include "src/payables/ParcelasTitulo.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/records/payables/CustoTituloPagar.h"
#include "src/records/payables/TituloPagar.h"

#include <QStringList>

namespace korva::titulo_pagar {

using platform::Decimal;

namespace {

// Ends in an EAbort, which GeraParcelas tells apart from real errors: a refusal keeps the last
// created key in the result, an error clears it.
[[noreturn]] void Recusa(const QString& texto, platform::ui::MsgDlgType tipo)
{
    platform::ui::MessageDlg(texto, tipo, {platform::ui::mbOK});
    platform::Abort();
}

// A null amount counts as zero, so an invoice that yields no total leaves no rest to hand out.
Decimal ComoDecimal(const QVariant& valor) { return valor.isNull() ? Decimal(0) : Decimal::Parse(valor.toString()); }

QString TextoData(const QDate& data) { return data.toString(QStringLiteral("dd/MM/yyyy")); }

QVariant Valor(const std::optional<qint64>& id) { return id ? QVariant(*id) : QVariant(); }

// The collection place typed for a forecast.
std::optional<qint64> EmpresaLocal(const QVariant& codigo)
{
    // Surrounding blanks are accepted, so " 12 " gives 12, while "12a" throws an ordinary
    // exception and not a silent abort.
    bool inteiro = false;
    const qint64 empresa = codigo.toString().trimmed().toLongLong(&inteiro);
    if (!inteiro)
        throw platform::Exception(QStringLiteral("Empresa Local inválida: %1").arg(codigo.toString()));
    return empresa;
}

// The source title as stored.
registros::pagar::TituloPagar LeOrigem(const QVariant& chave)
{
    auto titulo = registros::pagar::LeTitulo(chave.toLongLong());
    if (!titulo)
        throw platform::Exception(QStringLiteral("Título a pagar %1 não encontrado!").arg(chave.toString()));
    return *titulo;
}

// What is still missing of the source's invoice, over every stored title of it.
Decimal RestoNota(const QVariant& notaEntrada)
{
    // Titles already committed by the current run are in the sum. For an invoice of 1000.00 split
    // in three, the source and the first new title at 333.33 each leave 333.34 for the last.
    return ComoDecimal(sql::Valor(QStringLiteral(R"SQL(SELECT /*PRG#6123*/ n.valor_total - coalesce(
         (SELECT sum(t.valor) FROM korva_fin.titulo_pagar t
           WHERE t.sequencial_nota_entrada = n.sequencial_nota_entrada), 0)
  FROM korva_mat.nota_entrada n
 WHERE n.sequencial_nota_entrada = :nota)SQL"),
                                  {{"nota", notaEntrada}}));
}

// A number may repeat across suppliers, species or companies; only the same combination of all
// four counts as taken.
bool NumeroUsado(const registros::pagar::TituloPagar& origem, const QString& numero)
{
    return sql::Existe(QStringLiteral(R"SQL(SELECT 1
  FROM korva_fin.titulo_pagar
 WHERE numero_titulo = :numero AND codigo_empresa = :empresa
   AND sequencial_especie_titulo = :especie AND codigo_fornecedor = :fornecedor)SQL"),
                       {{"numero", numero},
                        {"empresa", Valor(origem.codigoEmpresa)},
                        {"especie", Valor(origem.sequencialEspecieTitulo)},
                        {"fornecedor", Valor(origem.codigoFornecedor)}});
}

struct NovoTitulo {
    qint64 chave = 0;
    QString numero;
    QDate vencimento;
    Decimal valor;
    QString origem;
};

// The new title: the source's supplier, company, currency, charges, bank
// and payment data, with its own number, due dates, value and origin, made
// by the user now. A forecast takes its own issue date and collection place.
registros::pagar::TituloPagar Parcela(const PedidoParcelas& pedido, const registros::pagar::TituloPagar& fonte,
                                      const NovoTitulo& novo)
{
    // Fields are copied one by one, so a field not assigned here keeps its default in the new
    // title. A new column that instalments should inherit needs its own line.
    registros::pagar::TituloPagar t;
    t.sequencialTituloPagar = novo.chave;
    t.numeroTitulo = novo.numero;
    t.dataVencimentoOriginal = novo.vencimento;
    t.dataVencimento = novo.vencimento;
    t.valor = novo.valor;
    t.origem = novo.origem;
    t.codigoUsuario = RetornaCodigoUsuario();
    t.usuarioCriacao = RetornaUsuario();
    t.dataEmissao = pedido.previsao ? pedido.emissao : fonte.dataEmissao;
    t.codigoEmpresaLocal = pedido.previsao ? EmpresaLocal(pedido.empresaLocal) : fonte.codigoEmpresaLocal;
    t.codigoEmpenho = fonte.codigoEmpenho;
    t.codigoFornecedor = fonte.codigoFornecedor;
    t.multa = fonte.multa;
    t.moraDiaria = fonte.moraDiaria;
    t.desconto = fonte.desconto;
    t.tipoDesconto = fonte.tipoDesconto;
    t.dataDesconto = fonte.dataDesconto;
    t.sequencialEspecieTitulo = fonte.sequencialEspecieTitulo;
    t.abatimento = fonte.abatimento;
    t.despesas = fonte.despesas;
    t.codigoEmpresa = fonte.codigoEmpresa;
    t.codigoIndice = fonte.codigoIndice;
    t.numeroTituloBanco = fonte.numeroTituloBanco;
    t.codigoObjetoCusto = fonte.codigoObjetoCusto;
    t.codigoBanco = fonte.codigoBanco;
    t.descontoDiario = fonte.descontoDiario;
    t.sequencialNotaEntrada = fonte.sequencialNotaEntrada;
    t.jurosMulta = fonte.jurosMulta;
    t.jurosMora = fonte.jurosMora;
    t.idContrato = fonte.idContrato;
    t.valorJuros = fonte.valorJuros;
    t.observacao = fonte.observacao;
    t.modalidadePagamento = fonte.modalidadePagamento;
    t.campoLivre = fonte.campoLivre;
    t.codigoAgenciaFornecedor = fonte.codigoAgenciaFornecedor;
    t.digitoAgenciaFornecedor = fonte.digitoAgenciaFornecedor;
    t.codigoBancoFornecedor = fonte.codigoBancoFornecedor;
    t.contaCorrenteFornecedor = fonte.contaCorrenteFornecedor;
    t.digitoContaFornecedor = fonte.digitoContaFornecedor;
    t.tipoDocumento = fonte.tipoDocumento;
    t.finalidadeDoc = fonte.finalidadeDoc;
    t.tipoConta = fonte.tipoConta;
    t.instrucao = fonte.instrucao;
    t.carteira = fonte.carteira;
    t.fatorVencimento = fonte.fatorVencimento;
    t.digitoCodigoBarra = fonte.digitoCodigoBarra;
    t.nossoNumero = fonte.nossoNumero;
    return t;
}

}  // namespace

QString NumeroParcela(const QString& numeroOrigem, int i, bool contrato)
{
    // Both separators split alike: "1234-1/3" becomes prefix "1234", counter "1" and suffix "3".
    const QStringList partes = QString(numeroOrigem).replace(QLatin1Char('/'), QLatin1Char('-')).split(QLatin1Char('-'));
    QString prefixo, parcela, sufixo;
    bool temSufixo = false;
    if (partes.size() == 1) {
        parcela = partes[0];
    } else {
        prefixo = partes[0];
        parcela = partes[1];
        if (partes.size() > 2) {
            temSufixo = true;
            // Further parts are rejoined with a hyphen, so "12-1/3/4" is followed by "12-2/3-4".
            sufixo = partes.mid(2).join(QLatin1Char('-'));
        }
    }
    // An empty counter stands for the first instalment: "NF-" is followed by "NF-2".
    if (parcela.isEmpty())
        parcela = QStringLiteral("1");
    bool inteiro = false;
    qint64 n = parcela.toLongLong(&inteiro) + 1;
    // A counter that is not a number restarts the count, at 2 for a contract because the source
    // itself is the first instalment.
    if (!inteiro)
        n = contrato ? 2 : 1;
    // n already holds the number for i = 1, hence i - 1: from "1234-1/3", i = 3 gives 2 + 2 = 4,
    // that is "1234-4/3".
    n += i - 1;
    QString numero = prefixo + QLatin1Char('-') + QString::number(n);
    if (temSufixo)
        numero += QLatin1Char('/') + sufixo;
    return numero;
}

QDate VencimentoParcela(PrazoParcelas prazo, const QDate& base, int i, int dias)
{
    switch (prazo) {
    case PrazoParcelas::ProjecaoDias:
        // Counted from the base date each time: base 10/01 with 30 days and i = 2 adds 60 days.
        // The widening keeps the product from overflowing int.
        return base.addDays(qint64(i) * dias);
    case PrazoParcelas::DiaFixo: {
        // The server's month arithmetic: the last day of a month stays the last day.
        const QVariant data = sql::Valor(QStringLiteral("SELECT TO_CHAR(ADD_MONTHS(to_date(:data, 'DD/MM/YYYY'), "
                                                        "CAST(:parcela AS integer)), 'DD/MM/YYYY')"),
                                         {{"data", TextoData(base)}, {"parcela", i}});
        return QDate::fromString(data.toString(), QStringLiteral("dd/MM/yyyy"));
    }
    // Every instalment falls due on the base date itself.
    case PrazoParcelas::DataFixa:
        break;
    }
    return base;
}

int QuantidadeContrato(const Decimal& valorContrato, const Decimal& valor)
{
    // Guards the division; a zero value proposes no instalments. Otherwise halves round up: 1000
    // over 400 is 2.5 and gives 3.
    if (valor.IsZero())
        return 0;
    return int(valorContrato.Divide(valor, 0, platform::Rounding::HalfAwayFromZero).ToDouble());
}

void GeraParcelas(const PedidoParcelas& pedido, const std::function<void()>& verificaRateio,
                  ResultadoParcelas& resultado)
{
    // Read outside the try block, so a missing source throws before resultado is touched.
    const registros::pagar::TituloPagar origem = LeOrigem(pedido.sequencialOrigem);
    // What equal instalments miss of the contract: 1000.00 less 3 x 333.33 is 0.01. It is negative
    // when they exceed it, and the last title then shrinks.
    const Decimal diferencaContrato = pedido.valorContrato - pedido.valor * Decimal(pedido.quantidade);
    // The source already is the contract's first instalment, so a quantity of 3 makes two titles.
    const int quantidade = pedido.contrato ? pedido.quantidade - 1 : pedido.quantidade;
    try {
        for (int i = 1; i <= quantidade; ++i) {
            NovoTitulo novo;
            novo.vencimento = VencimentoParcela(pedido.prazo, pedido.dataBase, i, pedido.dias);
            novo.origem = pedido.previsao ? QStringLiteral("P") : origem.origem;
            // Runs before the transaction opens; if it aborts, nothing of this instalment has been
            // written.
            verificaRateio();
            if (pedido.previsao) {
                if (pedido.empresaLocal.toString().trimmed().isEmpty())
                    Recusa(QStringLiteral("É necessário informar a Empresa Local!  "), platform::ui::mtError);
                if (pedido.emissao.isNull())
                    Recusa(QStringLiteral("É necessário informar data de Emissão!  "), platform::ui::mtError);
            }

            // The title and its cost rows commit together, or neither does.
            platform::db::Transaction transacao(BancoCompartilhado());
            novo.chave = RetornaSequencial(QStringLiteral("KORVA_FIN.SQ_TITULO_PAGAR"));
            novo.valor = pedido.valor;
            // Forecasts all keep the requested value; only real titles absorb a remainder in the
            // last one.
            if (!pedido.previsao) {
                if (!pedido.contrato && i == pedido.quantidade && origem.sequencialNotaEntrada) {
                    const Decimal resto = RestoNota(*origem.sequencialNotaEntrada);
                    // With the invoice already covered or exceeded, the last title keeps the
                    // regular value and restoNota stays unset.
                    if (resto > Decimal(0)) {
                        novo.valor = resto;
                        resultado.restoNota = resto;
                    }
                } else if (pedido.contrato && i == quantidade) {
                    // Compared with the reduced loop count, not pedido.quantidade, which a
                    // contract run never reaches. In the 1000.00 example the second new title gets
                    // 333.34.
                    novo.valor = pedido.valor + diferencaContrato;
                }
            }
            novo.numero = NumeroParcela(origem.numeroTitulo, i, pedido.contrato);
            if (NumeroUsado(origem, novo.numero))
                Recusa(QStringLiteral("Operação não permitida! Já existe um título a pagar com este mesmo número, "
                                      "fornecedor, espécie e empresa!"),
                       platform::ui::mtWarning);
            registros::pagar::InsereTitulo(transacao, Parcela(pedido, origem, novo));
            // Takes the final value, remainder included, so that the copied cost rows are adjusted
            // to what the new title is really worth.
            registros::pagar::CopiaCustosParaParcela(transacao, origem.sequencialTituloPagar, novo.chave, novo.valor);
            transacao.Commit();
            // Set only after the commit, so the key never names a title that was undone.
            resultado.ultimaChave = novo.chave;
        }
    } catch (const platform::EAbort&) {
        throw;
    } catch (...) {
        // Clears the key although titles committed earlier in the run stay stored; 0 therefore
        // doesn't prove that nothing was created.
        resultado.ultimaChave = 0;
        throw;
    }
}

}  // namespace korva::titulo_pagar
