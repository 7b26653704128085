/*
 * Decides which fields the print dialog of an incoming invoice shows and supplies the lookups,
 * names and client checks behind them. The configured text becomes a billing method, and that
 * value, passed in by the caller, drives visibility, the property lookup and the property name, so
 * all of them should be given the same one. The lookups are just SQL text, whereas the names and
 * client checks query the database at once.
 */
#include "src/printing/formularios_entrada/RegrasImpressaoNota.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/RotinasBanco.h"

namespace korva::formularios_entrada::impressao_nota {

// The match is exact, so an empty, unknown or differently cased text falls to Outro.
MetodoFaturamento MetodoDoTexto(const QString& calculoFaturamento)
{
    if (calculoFaturamento == u"METODO_A")
        return MetodoFaturamento::A;
    if (calculoFaturamento == u"METODO_C")
        return MetodoFaturamento::C;
    return MetodoFaturamento::Outro;
}

MetodoFaturamento MetodoConfigurado()
{
    return MetodoDoTexto(korva::RetornaConfig(QStringLiteral("calculo_faturamento")).toString());
}

bool MostraCliente(MetodoFaturamento metodo) { return metodo != MetodoFaturamento::C; }

// Together with MostraCliente: A shows both fields, C the property alone, Outro the client alone.
bool MostraPropriedade(MetodoFaturamento metodo) { return metodo != MetodoFaturamento::Outro; }

QString SqlPesquisaCliente()
{
    return QStringLiteral("SELECT razao_social \"Razão Social\", codigo_cliente \"Código\", cgc \"CGC\",\n"
                          "       nome_fantazia \"Fantasia\"\n"
                          "  FROM korva_fin.cliente");
}

QString SqlPesquisaTransportadora()
{
    return QStringLiteral("SELECT razao_social \"Razão Social\", sequencial_transportadora \"Código\"\n"
                          "  FROM korva_ven.transportadora");
}

QString SqlPesquisaPropriedade(MetodoFaturamento metodo, bool doCliente)
{
    // Outside method A, doCliente has no effect. Only the last statement has the :CODIGO_CLIENTE
    // parameter, so it is to be bound just when method A is combined with doCliente.
    if (metodo != MetodoFaturamento::A)
        return QStringLiteral("SELECT descricao \"Descrição\", id_propriedade_rural \"Código\"\n"
                              "  FROM korva_pec.propriedade_rural");
    if (!doCliente)
        return QStringLiteral("SELECT p.endereco \"Endereço\", p.id_propriedade_rural \"Código\"\n"
                              "  FROM korva_coop.propriedade_rural p");
    return QStringLiteral("SELECT p.endereco \"Endereço\", p.id_propriedade_rural \"Código\"\n"
                          "  FROM korva_coop.propriedade_rural p\n"
                          "  JOIN korva_fin.cliente c ON c.id_entidade = p.id_entidade\n"
                          " WHERE c.codigo_cliente = :CODIGO_CLIENTE");
}

namespace {

QString Nome(const char* tabela, const char* campo, const char* chave, const QVariant& valor)
{
    // An empty code gives an empty name without a database call.
    if (!valor.isValid() || valor.isNull() || valor.toString().trimmed().isEmpty())
        return {};
    return korva::RetornaValorCampo(tabela, campo, chave, QString(), valor).toString();
}

}  // namespace

QString NomeCliente(const QVariant& codigoCliente)
{
    return Nome("KORVA_FIN.CLIENTE", "RAZAO_SOCIAL", "CODIGO_CLIENTE", codigoCliente);
}

QString NomeTransportadora(const QVariant& sequencialTransportadora)
{
    return Nome("KORVA_VEN.TRANSPORTADORA", "RAZAO_SOCIAL", "SEQUENCIAL_TRANSPORTADORA", sequencialTransportadora);
}

QString NomePropriedade(MetodoFaturamento metodo, const QVariant& idPropriedade)
{
    // Has to follow the same split as SqlPesquisaPropriedade: a code picked from one property
    // table means nothing certain in the other.
    if (metodo == MetodoFaturamento::A)
        return Nome("KORVA_COOP.PROPRIEDADE_RURAL", "ENDERECO", "ID_PROPRIEDADE_RURAL", idPropriedade);
    return Nome("KORVA_PEC.PROPRIEDADE_RURAL", "DESCRICAO", "ID_PROPRIEDADE_RURAL", idPropriedade);
}

bool ClienteCadastrado(const QVariant& codigoCliente)
{
    platform::db::Query consulta(&BancoCompartilhado());
    consulta.SQL().Add(QStringLiteral("SELECT 1 FROM korva_fin.cliente "));
    consulta.SQL().Add(QStringLiteral(" WHERE codigo_cliente = :codigo "));
    const QString texto = codigoCliente.toString().trimmed();
    // Text that is no number becomes 0, as an empty code does, so the search is then for client 0
    // and does not fail on the conversion.
    consulta.ParamByName(QStringLiteral("codigo"))
        ->SetAsDecimal(platform::Decimal::TryParse(texto).value_or(platform::Decimal()));
    consulta.Open();
    return !consulta.IsEmpty();
}

QString CgcDoClienteFornecedor(const QString& cgcFornecedor)
{
    platform::db::Query consulta(&BancoCompartilhado());
    consulta.SQL().Add(QStringLiteral(" SELECT CGC FROM KORVA_FIN.cliente "));
    consulta.SQL().Add(QStringLiteral("WHERE (cgc = :cgc)"));
    consulta.ParamByName(QStringLiteral("cgc"))->SetAsString(cgcFornecedor);
    consulta.Open();
    return consulta.IsEmpty() ? QString() : consulta.FieldByName("CGC")->AsString();
}

QString MensagemClienteNaoCadastrado() { return QStringLiteral("Cliente não cadastrado !"); }

}  // namespace korva::formularios_entrada::impressao_nota
