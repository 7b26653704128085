/*
 * Checks the values a grid row of the import may take: entry CFOP, tax situations, ICMS reduction,
 * storage remittance, converted quantity and warehouse. The CFOP is judged in two independent
 * ways, by its leading digit in ErroDirecaoCfop and against the registered natures in
 * CfopEntradaPermitido. Mind the meaning of an empty optional: from the functions named Erro it
 * means the value is accepted, from the lookups it means nothing was found. No state is kept
 * between calls, and each database check builds its own query.
 */
#include "src/xml_import/ChecagensGradeImportacao.h"

#include "platform/db/Query.h"
#include "src/xml_import/MapeamentoItens.h"

namespace korva::xml {

namespace {

// The first digit of a CFOP taken as a number (leading zeros and blanks go).
QChar PrimeiroDigito(const QString& cfop)
{
    // "01102" becomes 1102 and yields '1'. Text that is no number yields its first character, and
    // blank text a null QChar, which equals no digit and therefore fails whenever a digit is
    // required.
    bool ok = false;
    const qint64 numero = cfop.trimmed().toLongLong(&ok);
    const QString texto = ok ? QString::number(numero) : cfop.trimmed();
    return texto.isEmpty() ? QChar() : texto.front();
}

// Indexed by the required first digit of the entry CFOP, so the order is fixed and a required
// digit has to stay within 0 to 3.
const char* const kDestinoCfop[] = {
    "",
    "Dentro do Estado",
    "Fora do Estado",
    "em Exportação",
};

}  // namespace

std::optional<QString> ErroDirecaoCfop(VersaoImportacao versao, const DirecaoCfop& direcao)
{
    std::optional<int> exigido;
    // The newer window judges a CT-e by comparing the two states as exact text: equal gives 1,
    // different gives 2. With the category's exception exigido stays empty, and any entry CFOP
    // passes, even a blank one. In the other branch a cfopDe that is blank or no number reaches
    // the helper as "0".
    if (direcao.documentoNFe || versao == VersaoImportacao::V2)
        exigido = DigitoCfopEntradaNFe(QString::number(direcao.cfopDe.trimmed().toLongLong()));
    else if (!direcao.excecaoInterestadual)
        exigido = direcao.ufOrigem == direcao.ufDestinatario ? 1 : 2;
    // For a CT-e from SP to MG the required digit is 2, so 2353 passes and 1353 gets the message.
    if (!exigido || PrimeiroDigito(direcao.cfopPara) == QChar(u'0' + *exigido))
        return std::nullopt;
    bool ok = false;
    const qint64 numero = direcao.cfopPara.trimmed().toLongLong(&ok);
    // Both values go into one arg call, so a percent sign typed in the CFOP is not taken as a
    // placeholder for the second value.
    return QStringLiteral("O CFOP informado %1 está inválido para esta operação! Somente é permitido gravar CFOP de "
                          "Entrada para utilização %2! Por favor, verifique!")
        .arg(ok ? QString::number(numero) : direcao.cfopPara, QString::fromUtf8(kDestinoCfop[*exigido]));
}

bool CfopEntradaPermitido(platform::db::Database& banco, const EstadoPesquisa& estado, const QString& cfopPara)
{
    // The entry-nature lookup without its CT-e rule: a CT-e is judged by the
    // supplier's side of the state line unless the category's exception
    // applies.
    EstadoPesquisa regra = estado;
    if (!estado.documentoNFe) {
        regra.documentoNFe = true;
        regra.cfopDe.clear();
    }
    // The exception counts in the newer window only; for the older one it is switched off here
    // even when the caller's state carries it.
    regra.excecaoInterestadual = estado.versaoNova && estado.excecaoInterestadual;
    const auto consulta = MontaConsultaPesquisa(TipoPesquisa::NaturezaOperacao, regra);
    platform::db::Query q(&banco);
    // Wraps the lookup the user picks from, so check and picker follow the same rule. The lookup
    // must keep exposing a column named "Código". Comparing as text lets input with letters find
    // no row instead of failing a numeric cast.
    q.SQL().SetText(QStringLiteral("SELECT 1 FROM (%1) L WHERE CAST(L.\"Código\" AS TEXT) = :CFOP_PARA").arg(consulta->sql));
    for (const auto& [nome, valor] : consulta->parametros)
        q.ParamByName(nome)->SetValue(valor);
    q.ParamByName(QStringLiteral("CFOP_PARA"))->SetAsString(cfopPara.trimmed());
    q.Open();
    return !q.IsEmpty();
}

std::optional<QString> TipoTributacaoSituacao(platform::db::Database& banco, ImpostoSituacao imposto,
                                              const QString& codigo)
{
    // The order must match ImpostoSituacao, whose value is the index. IPI and PIS/COFINS are
    // narrowed to operation 'E', while the ICMS table is searched by code alone.
    static const char* const kConsultas[] = {
        "SELECT CODIGO_TIPO_TRIBUTACAO FROM KORVA_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO",
        "SELECT CODIGO_TIPO_TRIBUTACAO FROM KORVA_FIS.SITUACAO_TRIBUTARIA_IPI WHERE OPERACAO = 'E' AND CODIGO_SITUACAO_IPI = :CODIGO",
        "SELECT CODIGO_TIPO_TRIBUTACAO FROM KORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS WHERE OPERACAO = 'E' "
        "AND CODIGO_SITUACAO_TRIBUTARIA = :CODIGO",
    };
    platform::db::Query q(&banco);
    q.SQL().SetText(QString::fromLatin1(kConsultas[static_cast<int>(imposto)]));
    q.ParamByName(QStringLiteral("CODIGO"))->SetAsString(codigo);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return q.Fields(0)->AsString();
}

QString MensagemSituacaoInvalida(ImpostoSituacao imposto)
{
    switch (imposto) {
    case ImpostoSituacao::Icms:
        return QStringLiteral("ICMS inválido.");
    case ImpostoSituacao::Ipi:
        return QStringLiteral("IPI inválido.");
    case ImpostoSituacao::PisCofins:
        break;
    }
    return QStringLiteral("PIS/Cofins inválido.");
}

std::optional<AliquotasPisCofins> LeSituacaoPisCofins(platform::db::Database& banco, const QString& codigo)
{
    platform::db::Query q(&banco);
    // COALESCE skips nulls only, so a stored non-cumulative rate of 0 still wins over a cumulative
    // 0.65. With both rates null, type 1 gives null and another type gives 0.
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT COALESCE(ALIQUOTA_PIS_NAO_CUMULATIVO, ALIQUOTA_PIS_CUMULATIVO,
                CASE WHEN CODIGO_TIPO_TRIBUTACAO = 1 THEN NULL ELSE 0 END) ALIQ_PIS,
       COALESCE(ALIQUOTA_COFINS_NAO_CUMULATIVO, ALIQUOTA_COFINS_CUMULATIVO,
                CASE WHEN CODIGO_TIPO_TRIBUTACAO = 1 THEN NULL ELSE 0 END) ALIQ_COFINS
  FROM KORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS
 WHERE OPERACAO = 'E'
   AND CODIGO_SITUACAO_TRIBUTARIA = :CODIGO)SQL"));
    q.ParamByName(QStringLiteral("CODIGO"))->SetAsString(codigo);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    // Keeps null apart from 0: an empty rate inside a filled result means the situation exists but
    // sets no rate, while an empty result means no such situation.
    auto aliquota = [&q](int coluna) -> std::optional<platform::Decimal> {
        if (q.Fields(coluna)->IsNull())
            return std::nullopt;
        return q.Fields(coluna)->AsDecimal();
    };
    return AliquotasPisCofins{aliquota(0), aliquota(1)};
}

std::optional<QString> ErroReducaoIcms(const QString& icmsPara)
{
    if (icmsPara.trimmed().isEmpty())
        return QStringLiteral("Para informar uma % Redução é necessário informar o ICMS. Por Favor, Verifique!");
    // The match is exact, without trimming or number conversion, so "20" is refused here although
    // ReducaoIcmsPermitida treats it like "020".
    if (icmsPara != QLatin1String("020") && icmsPara != QLatin1String("070"))
        return QStringLiteral("Não é possível informar o % Redução para o ICMS Informado. Por Favor, Verifique!");
    return std::nullopt;
}

bool ReducaoIcmsPermitida(platform::db::Database& banco, const QString& icmsDe)
{
    // The situation is compared as a number ("20" is "020"); none is 0.
    bool ok = false;
    const qint64 situacao = icmsDe.trimmed().toLongLong(&ok);
    platform::db::Query q(&banco);
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT CODIGO_TIPO_TRIBUTACAO, COALESCE(CODIGO_TIPO_REDUCAO, 0)
  FROM KORVA_FIS.SITUACAO_TRIBUTARIA
 WHERE CODIGO_SITUACAO_TRIBUTARIA ~ '^[0-9]+$'
   AND CAST(CODIGO_SITUACAO_TRIBUTARIA AS NUMERIC) = :SITUACAO_ICMS)SQL"));
    q.ParamByName(QStringLiteral("SITUACAO_ICMS"))->SetAsInteger(ok ? situacao : 0);
    q.Open();
    // Only the first matching row is judged. A null reduction type was read as 0 and so means the
    // column does not apply.
    return !q.IsEmpty() && q.Fields(0)->AsString() == QLatin1String("1") && !q.Fields(1)->AsDecimal().IsZero();
}

std::optional<qint64> NotaRemessaDoFornecedor(platform::db::Database& banco, qint64 codigoFornecedor,
                                              const QString& codigoMaterial, const QString& notaRemessa)
{
    // Both texts are parsed before the query is built, so blank or non-numeric input ends here
    // without a database call.
    const auto material = platform::Decimal::TryParse(codigoMaterial.trimmed());
    const auto nota = platform::Decimal::TryParse(notaRemessa.trimmed());
    if (!material || !nota)
        return std::nullopt;
    platform::db::Query q(&banco);
    // Outgoing invoices are addressed to a client, so the supplier is matched through the entity
    // both records share. The item join can repeat an invoice and several invoices may match; the
    // ordering makes the lowest key the answer.
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT NS.SEQUENCIAL_NOTA_SAIDA
  FROM KORVA_MAT.NOTA_SAIDA NS
  JOIN KORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
  JOIN KORVA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO
  JOIN KORVA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = NS.CODIGO_CLIENTE
  JOIN KORVA_MAT.FORNECEDOR FR ON FR.ID_ENTIDADE = CL.ID_ENTIDADE
  JOIN KORVA_VEN.ITEM_SAIDA_PRODUTO I ON I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
  JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
 WHERE NS.SITUACAO = 'I'
   AND CP.REMESSA_ARMAZENAGEM = 1
   AND FR.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
   AND PR.CODIGO_MATERIAL = :CODIGO_MATERIAL
   AND NS.NOTA_SAIDA = :NOTA_SAIDA
 ORDER BY NS.SEQUENCIAL_NOTA_SAIDA)SQL"));
    q.ParamByName(QStringLiteral("CODIGO_FORNECEDOR"))->SetAsInteger(codigoFornecedor);
    q.ParamByName(QStringLiteral("CODIGO_MATERIAL"))->SetAsDecimal(*material);
    q.ParamByName(QStringLiteral("NOTA_SAIDA"))->SetAsDecimal(*nota);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return q.Fields(0)->AsLargeInt();
}

// Halves go to the even neighbour: 0.5 times 2.469 is 1.2345 and gives 1.234, while 0.5 times
// 2.471 is 1.2355 and gives 1.236.
platform::Decimal QuantidadeConvertida(const platform::Decimal& fator, const platform::Decimal& quantidade)
{
    return (fator * quantidade).Round(3, platform::Rounding::HalfEven);
}

// The existence of a row decides; its balance is not looked at, so a material with zero stock
// still passes.
bool MaterialNoAlmoxarifado(platform::db::Database& banco, const platform::Decimal& codigoMaterial,
                            const platform::Decimal& codigoAlmoxarifado)
{
    platform::db::Query q(&banco);
    q.SQL().SetText(QStringLiteral("SELECT 1 FROM KORVA_MAT.ESTOQUE WHERE CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO "
                                   "AND CODIGO_MATERIAL = :CODIGO_MATERIAL"));
    q.ParamByName(QStringLiteral("CODIGO_ALMOXARIFADO"))->SetAsDecimal(codigoAlmoxarifado);
    q.ParamByName(QStringLiteral("CODIGO_MATERIAL"))->SetAsDecimal(codigoMaterial);
    q.Open();
    return !q.IsEmpty();
}

QString MensagemAlmoxarifadoNaoPermitido(const platform::Decimal& codigoAlmoxarifado,
                                         const platform::Decimal& codigoMaterial)
{
    // Codes are held as decimals and are rounded to whole numbers for the text only.
    auto inteiro = [](const platform::Decimal& d) { return d.Round(0, platform::Rounding::HalfAwayFromZero).ToString(); };
    return QStringLiteral("ATENÇÃO: O almoxarifado %1 não está permitido para o material/produto %2!\r\n"
                          "Verifique no Cadastro de Materiais, aba Estoque, os almoxarifados permitidos.")
        .arg(inteiro(codigoAlmoxarifado), inteiro(codigoMaterial));
}

}  // namespace korva::xml
