/*
 * Adds instalments to one stored title receivable, each a row of its own with a new key, number
 * and due date. GeraParcelas reads the origin once, splits its number at the company's separator,
 * and then repeats the same steps per instalment: due date, key, number, duplicate check, insert
 * and commit. The helpers before it keep no state between calls, so the numbering and due-date
 * rules can be followed apart from the database. Progress reaches the caller through two reference
 * arguments, which stay readable when an exception ends the run.
 */
#include "src/receivables/ParcelasTituloReceber.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/RotinasFinanceiro.h"
#include "src/records/receivables/TituloReceber.h"

namespace korva::titulo_receber {

namespace {

// The list the titles list reads when it closes: the instalments made.
constexpr int kListaParcelasCriadas = 33;

// A missing id becomes an invalid QVariant and not 0, so it cannot be mistaken for a key.
QVariant Valor(const std::optional<qint64>& id) { return id ? QVariant(*id) : QVariant(); }

QString Separador(const registros::TituloReceber& titulo)
{
    return sql::Valor(QStringLiteral(R"SQL(SELECT /*PRG #6085*/ separador_sufixo_parcela
  FROM korva_fin.parametros
 WHERE codigo_empresa = :empresa)SQL"),
                      {{"empresa", Valor(titulo.codigoEmpresa)}})
        .toString();
}

bool NumeroUsado(const registros::TituloReceber& origem, const QString& numero)
{
    // All five columns must agree before a number counts as taken; the same number for another
    // customer or issue date is accepted. The other four values can come from the origin because
    // Parcela copies them unchanged into the new row.
    return sql::Existe(QStringLiteral(R"SQL(SELECT 1
  FROM korva_fin.titulo_receber
 WHERE numero_titulo = :numero AND codigo_empresa = :empresa
   AND sequencial_especie_titulo = :especie AND data_emissao = :emissao
   AND codigo_cliente = :cliente)SQL"),
                       {{"numero", numero},
                        {"empresa", Valor(origem.codigoEmpresa)},
                        {"especie", Valor(origem.sequencialEspecieTitulo)},
                        {"emissao", origem.dataEmissao},
                        {"cliente", Valor(origem.codigoCliente)}});
}

// The copy of the title an instalment is. Its settlement (date, amount,
// user, kind and bordero) stays behind: every instalment starts open.
registros::TituloReceber Parcela(const registros::TituloReceber& o, qint64 chave, const QString& numero,
                                 const QDate& vencimento)
{
    // Fields not assigned below keep the defaults of a new record, so a column added to
    // TituloReceber reaches the instalments only when it is copied here too.
    registros::TituloReceber p;
    p.sequencialTituloReceber = chave;
    p.numeroTitulo = numero;
    // Both due dates get the new date, so the instalment carries no trace of the origin's due
    // date.
    p.dataVencimentoOriginal = vencimento;
    p.dataVencimento = vencimento;
    p.sequencialCobranca = o.sequencialCobranca;
    p.sequencialNotaSaida = o.sequencialNotaSaida;
    p.sequencialTransportadora = o.sequencialTransportadora;
    p.codigoEmpenho = o.codigoEmpenho;
    p.codigoCliente = o.codigoCliente;
    p.sequencialEspecieTitulo = o.sequencialEspecieTitulo;
    p.codigoRepresentante = o.codigoRepresentante;
    p.codigoEmpresa = o.codigoEmpresa;
    p.sequencialTituloAnterior = o.sequencialTituloAnterior;
    p.dataEmissao = o.dataEmissao;
    // The full value is repeated, not shared out: three instalments of a title of 100.00 add
    // 300.00.
    p.valor = o.valor;
    p.multa = o.multa;
    p.moraDiaria = o.moraDiaria;
    p.desconto = o.desconto;
    p.dataDesconto = o.dataDesconto;
    p.origem = o.origem;
    p.justificativa = o.justificativa;
    p.comissao = o.comissao;
    p.termoResponsabilidade = o.termoResponsabilidade;
    p.usuarioReabertura = o.usuarioReabertura;
    p.dataReabertura = o.dataReabertura;
    p.numeroTituloBanco = o.numeroTituloBanco;
    p.dataComissao = o.dataComissao;
    p.abatimento = o.abatimento;
    p.despesas = o.despesas;
    p.numeroCobranca = o.numeroCobranca;
    p.numeroRecnoDataflex = o.numeroRecnoDataflex;
    p.codigoRepresentanteBaixa = o.codigoRepresentanteBaixa;
    p.sequencialAd = o.sequencialAd;
    p.codigoIndice = o.codigoIndice;
    p.codigoBanco = o.codigoBanco;
    p.sequencialContaCorrente = o.sequencialContaCorrente;
    p.bancoCorrespondente = o.bancoCorrespondente;
    p.observacao = o.observacao;
    p.dataLucroPerda = o.dataLucroPerda;
    p.codigoIndiceLucroPerda = o.codigoIndiceLucroPerda;
    p.valorLucroPerda = o.valorLucroPerda;
    p.idContrato = o.idContrato;
    p.idEspecieCobranca = o.idEspecieCobranca;
    p.codigoEmpresaLocal = o.codigoEmpresaLocal;
    p.codigoClienteEmitente = o.codigoClienteEmitente;
    p.codigoObjetoCusto = o.codigoObjetoCusto;
    return p;
}

}  // namespace

PartesNumeroTitulo SeparaNumeroTitulo(const QString& numero, const QString& separador)
{
    PartesNumeroTitulo partes;
    partes.parcela = QStringLiteral("1");
    // An empty separator would match at position 0 and split nothing, so the prefix stays empty
    // and the instalment "1", whatever the number holds.
    if (separador.isEmpty())
        return partes;
    // With separator "-", "5001/01/A" becomes "5001-01-A": primeiro is 4, inicio 5 and segundo 7,
    // which cuts out "5001", "01" and "A".
    QString f = numero;
    f.replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char('-'), separador);
    const int primeiro = f.indexOf(separador);
    const int segundo = primeiro < 0 ? -1 : f.indexOf(separador, primeiro + 1);
    const int inicio = primeiro < 0 ? 0 : primeiro + separador.size();
    if (primeiro > 0)
        partes.prefixo = numero.left(primeiro);
    const QString parcela = (segundo > inicio ? f.mid(inicio, segundo - inicio) : f.mid(inicio, 100)).trimmed();
    // "5001-" has nothing after its separator, so the "1" set at the start stands.
    if (!parcela.isEmpty())
        partes.parcela = parcela;
    if (segundo >= 0)
        partes.sufixo = f.mid(segundo + separador.size());
    return partes;
}

int PrimeiraParcelaNova(const PartesNumeroTitulo& partes)
{
    bool inteiro = false;
    // "01" gives 2; "A", or a number too large for int, makes toInt fail and the numbering starts
    // at 1.
    const int atual = partes.parcela.toInt(&inteiro);
    return inteiro ? atual + 1 : 1;
}

QDate VencimentoParcela(RegraVencimento regra, const QDate& original, int i, int dias)
{
    // Each date is counted from the original and not from the previous instalment: i = 3 with dias
    // = 30 adds 90 days. The product is taken in 64 bits so that it cannot overflow int.
    return regra == RegraVencimento::Fixo ? original : original.addDays(qint64(i) * dias);
}

void GeraParcelas(const PedidoParcelasReceber& pedido, qint64& ultimaChave, QString& numeroTitulo)
{
    registros::TitulosReceber titulos(BancoCompartilhado());
    const auto origem = titulos.Le(pedido.sequencialOrigem);
    // Thrown before the try block, so both output arguments keep what the caller had in them.
    if (!origem)
        throw platform::Exception(
            QStringLiteral("Título a receber %1 não encontrado!").arg(pedido.sequencialOrigem));
    const PartesNumeroTitulo partes = SeparaNumeroTitulo(origem->numeroTitulo, Separador(*origem));
    const int primeira = PrimeiraParcelaNova(partes);
    const double empresa = origem->codigoEmpresa ? double(*origem->codigoEmpresa) : 0.0;
    try {
        // From "5001-01" with quantidade 3, primeira is 2 and the numbers passed on are 2, 3 and
        // 4. A quantidade of 0 or less makes nothing.
        for (int i = 1; i <= pedido.quantidade; ++i) {
            const QDate vencimento = VencimentoParcela(pedido.regra, origem->dataVencimentoOriginal, i, pedido.dias);
            const qint64 chave = RetornaSequencial(QStringLiteral("KORVA_FIN.SQ_TITULO_RECEBER"));
            // Written to the caller's variable before the duplicate check, so after a refusal it
            // holds the refused number.
            numeroTitulo =
                FormataNumeroTituloReceber(partes.prefixo, QString(), QString(), empresa, primeira + i - 1);
            const QString& numero = numeroTitulo;
            if (NumeroUsado(*origem, numero)) {
                platform::ui::MessageDlg(QStringLiteral("Operação não permitida! Já existe um título a receber com "
                                                        "este mesmo número, cliente, data emissão, espécie e "
                                                        "empresa!"),
                                         platform::ui::mtWarning, {platform::ui::mbOK});
                platform::Abort();
            }
            InsereClausulaIn(kListaParcelasCriadas, chave);
            // Each instalment stands on its own: a later failure keeps it.
            platform::db::Transaction transacao(BancoCompartilhado());
            titulos.Insere(transacao, Parcela(*origem, chave, numero, vencimento));
            transacao.Commit();
            // Set after the commit, so the key reported belongs to a stored row.
            ultimaChave = chave;
        }
    } catch (const platform::EAbort&) {
        // This handler has to come first: the general one below would also catch the abort and
        // wipe the key of the last instalment kept.
        throw;
    } catch (...) {
        ultimaChave = 0;
        throw;
    }
}

}  // namespace korva::titulo_receber
