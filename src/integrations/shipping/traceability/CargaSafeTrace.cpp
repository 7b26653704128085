/*
 * Builds the in-memory message of a load list by walking its orders and, for each, its boxes and
 * then the raw-material inputs behind them. The boxes come first because they reveal which
 * production tables the order used; those identifiers go into the shared IN-clause list, which the
 * queries for the inputs depend on. That list is state outside the object, so it is emptied before
 * and after each use. Errors travel up as exceptions, and GeraDadosSafeTrace puts its own prefix
 * before them.
 */
#include "src/integrations/shipping/traceability/CargaSafeTrace.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/integrations/shipping/traceability/SQLSafeTrace.h"

#include <set>

namespace korva::integracoes::rastreabilidade {

using platform::db::Query;

namespace {

QString Campo(const Query& q, const char* nome) { return q.FieldByName(QString::fromLatin1(nome))->AsString(); }

// Product codes and tax numbers travel as numbers: an empty or non-numeric
// text cannot be sent.
qint64 Numero(const Query& q, const char* nome, const char* descricao)
{
    // Blanks around the number are accepted, but a mask is not: "12.345.678/0001-95" raises.
    // Leading zeros do not survive the conversion, so "01234567000189" becomes 1234567000189.
    const QString texto = Campo(q, nome).trimmed();
    bool ok = false;
    const qint64 valor = texto.toLongLong(&ok);
    if (texto.isEmpty() || !ok)
        throw platform::Exception(
            QStringLiteral("\"%1\" não é um número válido (%2).").arg(texto, QString::fromUtf8(descricao)));
    return valor;
}

// Turns the current row into one input and leaves the cursor where it is; codigoArquivo keeps its
// default of 1. The column names must match those of SQLEntradasSafeTrace.
entrada LeEntrada(const Query& q)
{
    entrada e;
    e.numeroPedido = Campo(q, "NUMERO_PEDIDO");
    e.dataAbate = Campo(q, "DATA_ABATE");
    e.loteAbate = Campo(q, "LOTE_ABATE");
    e.sequencialAbateLote = Campo(q, "SEQUENCIAL_ABATE_LOTE");
    e.sexo = Campo(q, "SEXO");
    e.idBanda = Campo(q, "ID_BANDA");
    e.qtdeDentes = static_cast<int>(q.FieldByName(QStringLiteral("QTDE_DENTES"))->AsInteger());
    e.acabamento = Campo(q, "ACABAMENTO");
    e.pesoCarcacaQuente = Campo(q, "PESO_CARCACA_QUENTE");
    e.dataDesossa = Campo(q, "DATA_DESOSSA");
    e.loteDesossa = Campo(q, "LOTE_DESOSSA");
    e.nomeQuarto = Campo(q, "NOME_QUARTO");
    e.sifFrigorifico = Campo(q, "SIF_FRIGORIFICO");
    e.razaosocialFrigorifico = Campo(q, "RAZAO_SOCIAL_FRIGORIFICO");
    // A tax number that does not convert raises here and ends the whole load, not just this row.
    e.cnpjFrigorifico = Numero(q, "CNPJ_FRIGORIFICO", "CNPJ do frigorífico");
    e.ufFrigorifico = Campo(q, "UF_FRIGORIFICO");
    e.municipioFrigorifico = Campo(q, "MUNICIPIO_FRIGORIFICO");
    e.nomePropriedade = Campo(q, "NOME_PROPRIEDADE");
    e.razaoSocialPropriedade = Campo(q, "RAZAO_SOCIAL_PROPRIEDADE");
    e.cnpjPropriedade = Numero(q, "CNPJ_PROPRIEDADE", "CNPJ/CPF da propriedade");
    e.ufPropriedade = Campo(q, "UF_PROPRIEDADE");
    e.nirfPropriedade = Campo(q, "NIRF_PROPRIEDADE");
    e.municipioPropriedade = Campo(q, "MUNICIPIO_PROPRIEDADE");
    e.latitudePropriedade = Campo(q, "LATITUDE_PROPRIEDADE");
    e.longitudePropriedade = Campo(q, "LONGITUDE_PROPRIEDADE");
    e.CAR = Campo(q, "CAR");
    e.codPropriedade = Campo(q, "COD_PROPRIEDADE");
    e.nfPropriedade = Campo(q, "NF_PROPRIEDADE");
    e.GTA = Campo(q, "GTA");
    e.sifDesossa = Campo(q, "SIF_DESOSSA");
    return e;
}

// Reads the boxes of one order and, on the way, adds the production table of each to the caller's
// set. The caller needs that set to find the inputs, so this has to run before Entradas.
std::vector<caixa> Caixas(const QString& sequencialPedido, bool abateProprio, std::set<qint64>& tabelas)
{
    Query q(&BancoCompartilhado());
    q.SQL().SetText(SQLCaixasSafeTrace());
    q.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsString(sequencialPedido);
    q.Open();
    std::vector<caixa> caixas;
    caixas.reserve(static_cast<size_t>(q.RecordCount()));
    for (q.First(); !q.Eof(); q.Next()) {
        caixa c;
        c.numeroPedido = Campo(q, "NUMERO_PEDIDO");
        c.codigoProduto = Numero(q, "CODIGO_PRODUTO", "código de barras do produto");
        c.nomeProduto = Campo(q, "NOME_PRODUTO");
        c.pesoLiquidoProduto = Campo(q, "PESO_LIQUIDO_PRODUTO");
        c.idCaixa = Campo(q, "ID_CAIXA");
        c.dataDesossa = Campo(q, "DATA_DESOSSA");
        c.numeroNota = Campo(q, "NUMERO_NOTA");
        c.palete = Campo(q, "PALETE");
        c.cnpjDestino = Numero(q, "CNPJ_DESTINO", "CNPJ do cliente");
        // With own slaughter the date and the SIF come from the box's own columns, otherwise from
        // the MP_ columns of the same row.
        if (abateProprio) {
            c.loteDesossa.inter = Campo(q, "DATA_ABATE");
            c.sifFrigorifico = Campo(q, "CODIGO_SIF");
        } else {
            c.loteDesossa.inter = Campo(q, "MP_DATA_ABATE");
            c.sifFrigorifico = Campo(q, "MP_SIF");
        }
        // A set drops repeats: boxes from tables 7, 7 and 9 leave 7 and 9, so the IN list gets
        // each table once.
        tabelas.insert(q.FieldByName(QStringLiteral("ID_TABELA_PCP"))->AsLargeInt());
        caixas.push_back(std::move(c));
    }
    return caixas;
}

// The first link of the units whose receptions fed the listed production.
QString LinkDaUnidade()
{
    Query q(&BancoCompartilhado());
    q.SQL().SetText(SQLLinksUnidadeSafeTrace());
    q.Open();
    return q.IsEmpty() ? QString() : Campo(q, "DBLINK");
}

// Expects the IN-clause list to hold the order's production tables already. With no link the query
// is built with an empty prefix, otherwise with the one from PrefixoDoLink.
std::vector<entrada> Entradas(QString& tipoProteina)
{
    const QString link = LinkDaUnidade();
    Query q(&BancoCompartilhado());
    q.SQL().SetText(SQLEntradasSafeTrace(link.isEmpty() ? QString() : PrefixoDoLink(link)));
    q.Open();
    std::vector<entrada> entradas;
    for (q.First(); !q.Eof(); q.Next()) {
        entradas.push_back(LeEntrada(q));
        // Each row overwrites the value, so the last one decides the protein type of the order.
        // Without rows the caller's text stays as it was.
        tipoProteina = Campo(q, "TIPO_PROTEINA");
    }
    return entradas;
}

}  // namespace

// The result becomes part of SQL text, so it is built from the SRVNAME the database answers and
// not from the name passed in. A server registered as "Filial2" gives "filial2_".
QString PrefixoDoLink(const QString& DBLink)
{
    Query q(&BancoCompartilhado());
    q.SQL().SetText(SQLServidorLink());
    q.ParamByName(QStringLiteral("DBLINK"))->SetAsString(DBLink.trimmed());
    q.Open();
    if (q.IsEmpty())
        throw platform::Exception(
            QStringLiteral("O link de banco de dados \"%1\" não é um servidor registrado neste banco.").arg(DBLink));
    return Campo(q, "SRVNAME").toLower() + u'_';
}

void CarregaDadosSafeTrace(romaneio& objeto, double SequencialPedido, double SequencialRomaneio)
{
    // Emptied before the first query, so a load that fails midway leaves only the orders finished
    // so far, never those of an earlier call.
    objeto.pedidos.clear();
    Query flag(&BancoCompartilhado());
    flag.SQL().SetText(SQLFlagAbate());
    flag.Open();
    const bool abateProprio = Campo(flag, "FLAG_ABATE") == QLatin1String("S");

    Query pedidos(&BancoCompartilhado());
    pedidos.SQL().SetText(SQLPedidosSafeTrace());
    pedidos.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->SetAsInteger(static_cast<qint64>(SequencialRomaneio));
    pedidos.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsInteger(static_cast<qint64>(SequencialPedido));
    pedidos.Open();
    objeto.pedidos.reserve(static_cast<size_t>(pedidos.RecordCount()));
    for (pedidos.First(); !pedidos.Eof(); pedidos.Next()) {
        pedido p;
        p.numeroPedido = Campo(pedidos, "SEQUENCIAL_PEDIDO");
        p.sifFrigorifico = Campo(pedidos, "SIF");
        p.emailRetorno = Campo(pedidos, "DESTINATARIO_SAFE_TRACE");
        // A fresh set for each order keeps the tables of one order out of the inputs of the next.
        std::set<qint64> tabelas;
        p.caixas = Caixas(p.numeroPedido, abateProprio, tabelas);
        // Without boxes there are no tables to search by. The order still goes into the message,
        // with no inputs and an empty protein type.
        if (!p.caixas.empty()) {
            // This first clearing also removes what an earlier load left behind if it raised
            // between filling the list and the clearing below.
            LimpaClausulaIn(kListaTabelasPcp);
            for (const qint64 tabela : tabelas)
                InsereClausulaIn(kListaTabelasPcp, QVariant(tabela));
            p.entradas = Entradas(p.tipoProteina);
            LimpaClausulaIn(kListaTabelasPcp);
        }
        objeto.pedidos.push_back(std::move(p));
    }
}

// Works on a local object, so a caller gets a complete message or an exception, never a
// half-filled one.
romaneio GeraDadosSafeTrace(double SequencialPedido, double SequencialRomaneio)
{
    romaneio objeto;
    try {
        CarregaDadosSafeTrace(objeto, SequencialPedido, SequencialRomaneio);
    } catch (const std::exception& erro) {
        throw platform::Exception(QStringLiteral("Erro na geração dos dados de Integração Safe Trace: ")
                                  + QString::fromUtf8(erro.what()));
    }
    return objeto;
}

}  // namespace korva::integracoes::rastreabilidade
