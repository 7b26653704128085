/*
 * Decides whether an imported invoice may be saved and words the refusal when it may not. The
 * checks that need no database work on structs and vectors filled by the caller; those returning
 * an optional leave it empty when the save may go on and stop at the first failure. Three
 * functions query the database they are given: two look an invoice up by access key and company,
 * and one finds the issuer's supplier or customer code, throwing when there is none. The situation
 * found by key is what the referenced-document check expects as input. Nothing is written and no
 * state is kept between calls.
 */
#include "src/xml_import/ChecagensGravacaoImportacao.h"
#include "src/xml_import/GruposCategoriaImportacao.h"

#include <algorithm>

#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "src/foundation/core/Formatacao.h"

namespace korva::xml {

using platform::Decimal;
using Foco = RecusaGravacao::Foco;

namespace {

const QString kNaoRealizada = QStringLiteral(" - Operação não realizada! ");

// Puts the invoice number and the common prefix before the reason, so number 123 gives "123 -
// Operação não realizada! " and then the text. Without a third argument no edit is asked to take
// the focus.
RecusaGravacao Recusa(const DadosIniciaisGravacao& d, const char* texto, Foco foco = Foco::Nenhum)
{
    return {d.numero + kNaoRealizada + QString::fromUtf8(texto), foco};
}

// The material as the text of a number ("009303" is "9303"), as the rows are listed.
QString MaterialListado(const QString& material)
{
    // A material that does not parse as a number keeps its trimmed text, so "A10" is compared as
    // "A10" while "009303" and "9303" count as the same material.
    bool ok = false;
    const double valor = material.trimmed().toDouble(&ok);
    return ok ? korva::FloatToStr(valor) : material.trimmed();
}

}  // namespace

// Returns at the first failing check, so the order decides which message the user sees. It also
// lets the contract check further down rely on an entry date already known to be valid.
std::optional<RecusaGravacao> ChecaDadosIniciais(const DadosIniciaisGravacao& d)
{
    // Validity is tested before the comparison with today because an invalid QDate sorts before
    // every valid one and would pass the "later than today" test.
    if (!d.dataEntrada.isValid())
        return Recusa(d, d.janelaAntiga ? "Data Entrada deve ser informada" : "Data Entrada deve ser informada.",
                      Foco::DataEntrada);
    if (d.dataEntrada > d.hoje)
        return Recusa(d, "Data Entrada não pode ser superior a data atual.", Foco::DataEntrada);
    // A missing issue date and a future one share a single text; an issue date equal to today is
    // accepted.
    if (!d.dataEmissao.isValid() || d.dataEmissao > d.hoje)
        return Recusa(d, "Data Emissão não pode ser superior a data atual ou Data Emissão não informada.",
                      Foco::DataEmissao);
    if (d.categoria == 0)
        return Recusa(d, "Categoria de Entrada deve ser informada.", Foco::Categoria);
    // Everything below depends on what the category asks for, which the older window does not
    // check.
    if (d.janelaAntiga)
        return std::nullopt;
    if (d.ordemCompraObrigatoria && d.semOrdemCompra)
        return Recusa(d, "Ordem de Compra deve ser preenchida, pois na Categoria Informada é Obrigatório.");
    // The category flags are integers and only the value 1 switches a requirement on. A contract
    // of 0 means none was given, and that is refused before its due date is looked at.
    if (d.contrato_despesa == 1) {
        if (d.contrato == 0)
            return Recusa(d, "Contrato de Despesa deve ser preenchido, pois na Categoria Informada é Obrigatório.");
        // An empty due date is earlier than any entry date.
        if (VencimentoAntesDaEntrada(d.vencimentoContrato, d.dataEntrada))
            return Recusa(d, "A data de entrada da nota não pode ser maior que a data de vencimento da parcela do "
                             "título do contrato!");
    }
    if (d.ordem_compra_animais == 1 && d.semOrdemAnimais)
        return Recusa(d, "Uma Ordem de Compra de Animais deve ser informada, pois na Categoria Informada é "
                         "Obrigatório.");
    if (d.solicita_boletim_ocorrencia == 1 && d.semBoletim)
        return Recusa(d, "Um Boletim de Ocorrência deve ser informado, pois na Categoria Informada é Obrigatório.");
    return std::nullopt;
}

QString PerguntaFornecedorTitulo()
{
    return QStringLiteral("O Fornecedor informado no Título a Pagar é diferente do Fornecedor da Nota de Entrada.\r"
                          "Deseja realmente importar a nota, sendo o fornecedor do título diferente do fornecedor "
                          "da nota?");
}

// Takes the situation as SituacaoNotaPorChave returns it: an empty optional means the invoice is
// not registered, and any value other than "F" means it is registered but not closed. The two
// cases get different texts because the user has to do different things, enter the invoice or
// close it.
std::optional<QString> RecusaDocumentoReferenciado(const QString& chave, const std::optional<QString>& situacao)
{
    if (!situacao)
        return QStringLiteral("Atenção! Não foi encontrada a Nota de Entrada correspondente a Nota informada em "
                              "\"Documentos Referenciados\"!\rChave de acesso: ")
            + chave + QStringLiteral("\rÉ necessário fazer a entrada dessa nota primeiro.");
    if (*situacao != QLatin1String("F"))
        return QStringLiteral("Atenção! A Nota de Entrada correspondente a Nota informada em \"Documentos "
                              "Referenciados\" não está \"FECHADA\"!\rChave de acesso: ")
            + chave + QStringLiteral("\rÉ necessário fechar essa nota primeiro.");
    return std::nullopt;
}

// An empty result means no invoice of this company has the key, which the caller must keep apart
// from an invoice with some situation. Should several rows share the key, the one with the lowest
// sequence number answers.
std::optional<QString> SituacaoNotaPorChave(platform::db::Database& banco, const QString& chave, qint64 codigoEmpresa)
{
    platform::db::Query q(&banco);
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT N.SITUACAO
  FROM KORVA_MAT.NOTA_ENTRADA N
 WHERE N.CHAVE_ACESSO_NFE = :CHAVE
   AND N.CODIGO_EMPRESA = :CODIGO_EMPRESA
 ORDER BY N.SEQUENCIAL_NOTA_ENTRADA
 LIMIT 1)SQL"));
    q.ParamByName(QStringLiteral("CHAVE"))->SetAsString(chave);
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsInteger(codigoEmpresa);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return q.Fields(0)->AsString();
}

std::optional<QString> RecusaChaveDuplicada(platform::db::Database& banco, const QString& chave, qint64 codigoEmpresa)
{
    // A document without a key cannot be matched, so it is let through without a query.
    if (chave.isEmpty())
        return std::nullopt;
    platform::db::Query q(&banco);
    // The date is formatted by the database and read back under the same alias, ready for the
    // message. The ordering makes the text name the earliest sequence number when several rows
    // match.
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT NOTA_ENTRADA, TO_CHAR(DATA_ENTRADA, 'DD/MM/YYYY') DATA_ENTRADA
  FROM KORVA_MAT.NOTA_ENTRADA
 WHERE CHAVE_ACESSO_NFE = :CHAVE
   AND CODIGO_EMPRESA = :CODIGO_EMPRESA
 ORDER BY SEQUENCIAL_NOTA_ENTRADA
 LIMIT 1)SQL"));
    q.ParamByName(QStringLiteral("CHAVE"))->SetAsString(chave);
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsInteger(codigoEmpresa);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return QStringLiteral("Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema\r\rDocumento: ")
        + q.FieldByName(QStringLiteral("NOTA_ENTRADA"))->AsString() + QStringLiteral("\rData de Entrada: ")
        + q.FieldByName(QStringLiteral("DATA_ENTRADA"))->AsString();
}

// A grouped row is exempt from all five fields. Otherwise the fields are tried in the order of the
// table below, and blanks alone count as empty.
std::optional<QString> RecusaCamposPara(const QString& numero, const CamposParaLinha& l)
{
    if (l.agrupar)
        return std::nullopt;
    // The table holds pointers into the row, which outlives the loop, so the texts are not copied.
    const std::pair<const QString*, const char*> campos[] = {
        {&l.produtoPara, " - Existe campo Para do produto que deve ser informado."},
        {&l.cfopPara, " - Existe campo Para do CFOP que deve ser informado."},
        {&l.icmsPara, " - Existe campo Para do ICMS que deve ser informado."},
        {&l.ipiPara, " - Existe campo Para do IPI que deve ser informado."},
        {&l.cofinsPara, " - Existe campo Para do Pis/Cofins que deve ser informado."},
    };
    for (const auto& [valor, texto] : campos)
        if (valor->trimmed().isEmpty())
            return numero + QString::fromUtf8(texto);
    return std::nullopt;
}

// Works in two passes: first the distinct materials having at least one direct-application row, in
// order of appearance, then one comparison per material. The item sum takes all rows of that
// material, whether or not the row itself is flagged. For example, rows "009303" with 60.00 plus
// 5.00 of ICMS-ST and "9303" with 35.00 add up to 100.00, so cost rows of 99.99 are refused.
std::optional<QString> RecusaAplicacaoDireta(const QString& numero, const std::vector<ItemAplicacaoDireta>& itens,
                                             const std::vector<CustoMaterial>& custos)
{
    std::vector<QString> materiais;
    for (const ItemAplicacaoDireta& item : itens) {
        const QString material = MaterialListado(item.material);
        if (item.aplicacaoDireta && std::find(materiais.begin(), materiais.end(), material) == materiais.end())
            materiais.push_back(material);
    }
    for (const QString& material : materiais) {
        // The sums are compared exactly, without rounding. A material with no cost rows sums to 0
        // and is refused unless its items also sum to 0.
        Decimal somaItens;
        for (const ItemAplicacaoDireta& item : itens)
            if (MaterialListado(item.material) == material)
                somaItens += item.valorLiquido + item.valorIcmsSt;
        Decimal somaCustos;
        for (const CustoMaterial& custo : custos)
            if (MaterialListado(custo.material) == material)
                somaCustos += custo.valor;
        // The sums are written in general form ("99,99 ... = 100").
        if (somaCustos != somaItens)
            return numero + QStringLiteral(" - Valor da Distribuição Financeira ")
                + korva::FloatToStr(somaCustos.ToDouble()) + QStringLiteral(" não confere com os itens da nota. Item:")
                + material + QStringLiteral(" = ") + korva::FloatToStr(somaItens.ToDouble());
    }
    return std::nullopt;
}

// Only neighbouring rows are summed together, so the items must arrive with equal materials side
// by side; a material that comes back later starts a new run, compared again with all its cost
// rows. Returns the material and leaves the wording to the caller.
std::optional<QString> MaterialSemCustoAntigo(const std::vector<ItemAplicacaoDireta>& itens,
                                              const std::vector<CustoMaterial>& custos)
{
    for (size_t i = 0; i < itens.size(); ++i) {
        // The flag is read on the row that starts a run; an unflagged row is skipped alone, and
        // the next row of the same material may still start one.
        if (!itens[i].aplicacaoDireta)
            continue;
        const QString material = MaterialListado(itens[i].material);
        Decimal somaItens = itens[i].valorLiquido;
        // Advancing the outer index here consumes the run, so its rows are not examined a second
        // time.
        while (i + 1 < itens.size() && MaterialListado(itens[i + 1].material) == material)
            somaItens += itens[++i].valorLiquido;
        Decimal somaCustos;
        for (const CustoMaterial& custo : custos)
            if (MaterialListado(custo.material) == material)
                somaCustos += custo.valor;
        // Whole units forgive small differences: 99.60 and 100.40 both round to 100. Half to even
        // also takes 100.50 to 100.
        if (somaCustos.Round(0, platform::Rounding::HalfEven) != somaItens.Round(0, platform::Rounding::HalfEven))
            return material;
    }
    return std::nullopt;
}

bool TitulosConferem(const std::vector<Decimal>& valores, const Decimal& totalDocumento, int casas)
{
    Decimal soma;
    for (const Decimal& valor : valores)
        soma += valor;
    return soma.Round(casas, platform::Rounding::HalfEven) == totalDocumento.Round(casas, platform::Rounding::HalfEven);
}

// The flag picks both the table searched and the code filled in; the other code stays 0, so
// callers can tell the roles apart. An entity without the role ends in an exception, not in an
// empty result.
PapelEntidade LePapelEntidade(platform::db::Database& banco, const QString& numero, qint64 idEntidade, bool devolucao)
{
    platform::db::Query q(&banco);
    q.SQL().SetText(devolucao ? QStringLiteral("SELECT CODIGO_CLIENTE FROM KORVA_FIN.CLIENTE WHERE ID_ENTIDADE = :ID "
                                               "ORDER BY CODIGO_CLIENTE LIMIT 1")
                              : QStringLiteral("SELECT CODIGO_FORNECEDOR FROM KORVA_MAT.FORNECEDOR WHERE ID_ENTIDADE = :ID "
                                               "ORDER BY CODIGO_FORNECEDOR LIMIT 1"));
    q.ParamByName(QStringLiteral("ID"))->SetAsInteger(idEntidade);
    q.Open();
    if (q.IsEmpty())
        throw platform::Exception(numero
                                  + (devolucao ? QStringLiteral(" - Atenção! Para notas de devolução a entidade "
                                                                "cadastrada deve ser um Cliente.")
                                               : QStringLiteral(" - Atenção! Para notas de entrada a entidade "
                                                                "cadastrada deve ser um Fornecedor.")));
    PapelEntidade papel;
    (devolucao ? papel.codigoCliente : papel.codigoFornecedor) = q.Fields(0)->AsLargeInt();
    return papel;
}

}  // namespace korva::xml
