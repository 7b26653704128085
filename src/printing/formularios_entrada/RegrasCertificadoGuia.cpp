/*
 * Turns a configured form name into the page settings of the transit guide or the sanitary
 * certificate, and supplies the texts of the dialog's messages and queries. Names are looked up in
 * tables local to each geometry function, and a name found nowhere gets that function's default.
 * Nothing here touches a printer or the database: the functions just return values. The outcome of
 * the edible check comes back in as an argument of the guide's geometry.
 */
#include "src/printing/formularios_entrada/RegrasCertificadoGuia.h"

#include <initializer_list>

namespace korva::formularios_entrada::certificado {

namespace {

using platform::dotmatrix::FonteTamanho;
using platform::dotmatrix::QteLPP;

// One table row; several names may share a page. The list does not own its strings, and the array
// behind it lives only as long as the table it was written in, so a row must not be kept beyond
// the function that declares the table.
struct Linha {
    std::initializer_list<const char*> nomes;
    Geometria geometria;
};

// Case counts in the comparison, which matters because some names are in mixed case and others all
// in lower case.
bool Tem(std::initializer_list<const char*> nomes, const QString& nome)
{
    for (const char* n : nomes)
        if (nome == QLatin1String(n))
            return true;
    return false;
}

const char* const kLunadir = "ex_impressao_guia_transito_lunadir";
const char* const kQuessor = "ex_impressao_guia_transito_quessor";

}  // namespace

Geometria GeometriaGuia(const QString& nome, int layoutComestivel)
{
    // The first row of the table holding the name.
    const Linha tabela[] = {
        {{"ex_impressao_guia_transito_varnoc_para"}, {51, 136, {}, {}}},
        {{"ex_impressao_guia_transito_ostrel", "ex_ImpressaoGuiaTransitoOstrelDorquena",
          "ex_impressao_guia_transito_ostrel_passeira"},
         {57, 155, QteLPP::Oito, FonteTamanho::S20cpp}},
        {{"ex_impressao_guia_transito_dorquena"}, {44, 136, QteLPP::Seis, FonteTamanho::S20cpp}},
        {{"ex_impressao_guia_transito_pradonel"}, {64, 160, QteLPP::Oito, FonteTamanho::S17cpp}},
        {{"ex_impressao_guia_transito_cardevo"}, {51, 136, QteLPP::Seis, FonteTamanho::S17cpp}},
        {{"ex_ImpressaoGuiaTransitoTeskali"}, {48, 133, QteLPP::Seis, FonteTamanho::S17cpp}},
        {{"ex_impressao_guia_transito_morvida"}, {64, 133, QteLPP::Oito, FonteTamanho::S17cpp}},
        {{"ex_impressao_guia_transito_quimel_velmorta"}, {48, 136, {}, {}}},
        {{kQuessor}, {44, 136, QteLPP::Seis, FonteTamanho::S17cpp}},
    };
    // This name alone has two pages, so it is settled before the table, which holds a single page
    // per name: any mark other than 0 gives 63 lines by 140 columns, and 0 gives 44 by 136.
    if (nome == QLatin1String(kLunadir))
        return layoutComestivel != 0 ? Geometria{63, 140, QteLPP::Oito, FonteTamanho::S17cpp}
                                     : Geometria{44, 136, QteLPP::Seis, FonteTamanho::S17cpp};
    for (const Linha& l : tabela)
        if (Tem(l.nomes, nome))
            return l.geometria;
    // An unlisted name still gets lines and columns, while spacing and font stay as the component
    // has them.
    return {44, 136, {}, {}};
}

Geometria GeometriaCertificado(const QString& nome)
{
    const Linha tabela[] = {
        {{"ex_impressao_certificado_sanitario_zelbran", "ex_impressao_certificado_sanitario_varnoc_para"},
         {51, {}, {}, {}}},
        {{"ex_impressao_certificado_sanitario_ostrel", "ex_impressao_certificado_sanitario_ferulin",
          "ex_impressao_certificado_sanitario_ostrel_passeira", "ex_ImpressaoCertificadoSanitarioOstrelDorquena",
          "ex_impressao_certificado_sanitario_ostrel_quelvora"},
         {57, 155, QteLPP::Oito, FonteTamanho::S20cpp}},
        {{"ex_impressao_certificado_sanitario_pradonel"}, {64, 160, QteLPP::Oito, FonteTamanho::S17cpp}},
        {{"ex_ImpressaoCertificadoSanitarioTeskali"}, {48, 133, QteLPP::Seis, FonteTamanho::S17cpp}},
        {{"ex_impressao_certificado_sanitario_morvida"}, {64, 133, QteLPP::Oito, FonteTamanho::S17cpp}},
        {{"ex_impressao_certificado_sanitario_lunadir"}, {44, 136, QteLPP::Seis, FonteTamanho::S17cpp}},
        {{"ex_impressao_certificado_sanitario_quessor"}, {48, 136, QteLPP::Seis, FonteTamanho::S17cpp}},
    };
    for (const Linha& l : tabela)
        if (Tem(l.nomes, nome))
            return l.geometria;
    // Unlike the guide, an unlisted certificate sets just the number of lines; the column count is
    // left alone too.
    return {44, {}, {}, {}};
}

// Both guides ask for the check, but in GeometriaGuia only kLunadir's page depends on the answer;
// kQuessor has one page for either result.
bool GuiaVerificaComestivel(const QString& nome) { return Tem({kLunadir, kQuessor}, nome); }

bool GuiaUsaConsultaQuimel(const QString& nome) { return nome == u"ex_impressao_guia_transito_dorquena"; }

// The result is null for every document and name, so a caller has to test it before calling
// through it.
RotinaFirma RotinaFirmaExportada(Documento /*documento*/, const QString& /*nome*/)
{
    // No firm routine is part of the library.
    return nullptr;
}

QString MensagemRotinaNaoEncontrada(Documento documento)
{
    return documento == Documento::GuiaTransito
               ? QStringLiteral("Não foi possível executar a impressão da(s) guia(s) de transito!")
               : QStringLiteral("Não foi possível executar a impressão do(s) certificado(s) sanitário!");
}

QString MensagemSemProdutos() { return QStringLiteral("Não há produtos para imprimir!"); }

QString SqlRelatorio(bool comCodigoProdutoSif)
{
    // Stands before the first column, so it brings its own trailing comma; when absent, the select
    // list starts at the description.
    const QString codigoSif = comCodigoProdutoSif
                                  ? QStringLiteral("(PRODUTO.CODIGO_PRODUTO || '/' || EMPRESA.SIF) CODIGO_PRODUTO_SIF,\n               ")
                                  : QString();
    // An unaggregated column of the select list has to be grouped as well, so each optional column
    // goes in and out together with its group entry.
    const QString codigoSifAgrupado = comCodigoProdutoSif ? QStringLiteral(", PRODUTO.CODIGO_PRODUTO || '/' || EMPRESA.SIF")
                                                          : QString();
    const QString emissao = comCodigoProdutoSif ? QString() : QStringLiteral(",\n               NOTA.DATA_EMISSAO");
    const QString emissaoAgrupada = comCodigoProdutoSif ? QString() : QStringLiteral(", NOTA.DATA_EMISSAO");
    // The window functions run over the grouped rows, so every row carries the same overall
    // values: groups weighing 30 and 20 both show a PESO_TOTAL of 50. For consignee, destination
    // and address, the outer select prints the value when smallest and greatest are equal and
    // DIVERSOS otherwise. The three-argument arg() replaces all the markers in one pass. The line
    // break after the leading comment must stay, or the SELECT would become part of it.
    return QStringLiteral(R"SQL(--GESTÃO VENDAS
SELECT R.*,
       CASE WHEN R.NOTA_INI = R.NOTA_FIM THEN R.NOTA_INI::TEXT ELSE R.NOTA_INI || ' a ' || R.NOTA_FIM END NOTAS,
       CASE WHEN R.CONSIGNATARIO_INI = R.CONSIGNATARIO_FIM THEN R.CONSIGNATARIO_INI ELSE 'DIVERSOS' END CONSIGNATARIO,
       CASE WHEN R.DESTINO_INI = R.DESTINO_FIM THEN R.DESTINO_INI ELSE 'DIVERSOS' END DESTINO,
       CASE WHEN R.ENDERECO_DESTINO_INI = R.ENDERECO_DESTINO_FIM THEN R.ENDERECO_DESTINO_INI ELSE 'DIVERSOS' END
         ENDERECO_DESTINO,
       CASE WHEN R.PRODUTO IS NULL THEN R.VOLUME1 ELSE R.VOLUME2 END NATUREZA_VOLUME
  FROM (SELECT %1COALESCE(PRODUTO.DESCRICAO_CERTIFICADO, ITEM.DESCRICAO) DESCRICAO,
               ITEM.UNIDADE VOLUME1,
               EMPRESA.CIDADE || ' - ' || EMPRESA.UF PONTO_EMBARQUE,
               EMPRESA.CIDADE, EMPRESA.ENDERECO ENDERECO_ORIGEM,
               EMPRESA.RAZAO_SOCIAL REMETENTE, EMPRESA.RAZAO_SOCIAL EMBARCADOR,
               COALESCE(MAX(NOTA.MARCA), ' ') MARCA,
               MIN(CLIENTE.RAZAO_SOCIAL) OVER () CONSIGNATARIO_INI,
               MAX(CLIENTE.RAZAO_SOCIAL) OVER () CONSIGNATARIO_FIM,
               EMPRESA.ESTABELECIMENTO_ORIGEM,
               MIN(CIDADE.DESCRICAO || ' - ' || CLIENTE.UF) OVER () DESTINO_INI,
               MAX(CIDADE.DESCRICAO || ' - ' || CLIENTE.UF) OVER () DESTINO_FIM,
               MIN(CLIENTE.ENDERECO || ' ' || CLIENTE.NUMERO) OVER () ENDERECO_DESTINO_INI,
               MAX(CLIENTE.ENDERECO || ' ' || CLIENTE.NUMERO) OVER () ENDERECO_DESTINO_FIM,
               MIN(NOTA.NOTA_SAIDA) OVER () NOTA_INI, MAX(NOTA.NOTA_SAIDA) OVER () NOTA_FIM,
               SUM(ITEM.QUANTIDADE) QUANTIDADE, SUM(ITEM.PESO) PESO%2,
               COUNT(*) OVER () QUANTIDADE_TOTAL,
               SUM(SUM(ITEM.PESO)) OVER () PESO_TOTAL,
               PRODUTO.ESPECIE_VOLUME VOLUME2, EMPRESA.SIF, ITEM.CODIGO_PRODUTO PRODUTO, NOTA.NOTA_SAIDA
          FROM KORVA_MAT.NOTA_SAIDA NOTA
          JOIN KORVA_FIN.CLIENTE ON CLIENTE.CODIGO_CLIENTE = NOTA.CODIGO_CLIENTE
          JOIN KORVA_FIS.EMPRESA ON EMPRESA.CODIGO_EMPRESA = NOTA.CODIGO_EMPRESA
          JOIN KORVA_MAT.ITEM_NOTA_SERVICO ITEM ON ITEM.SEQUENCIAL_NOTA_SAIDA = NOTA.SEQUENCIAL_NOTA_SAIDA
          LEFT JOIN KORVA_VEN.PRODUTO ON PRODUTO.CODIGO_PRODUTO = ITEM.CODIGO_PRODUTO::BIGINT::TEXT
          LEFT JOIN KORVA_FIN.CIDADE ON CIDADE.ID_CIDADE = CLIENTE.ID_CIDADE
         WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = :NOTA_SAIDA
           AND NOTA.SITUACAO = 'I'
         GROUP BY ITEM.DESCRICAO, PRODUTO.DESCRICAO_CERTIFICADO, ITEM.UNIDADE, EMPRESA.CIDADE, EMPRESA.UF,
                  EMPRESA.ENDERECO, EMPRESA.RAZAO_SOCIAL, EMPRESA.ESTABELECIMENTO_ORIGEM, PRODUTO.ESPECIE_VOLUME,
                  ITEM.CODIGO_PRODUTO, NOTA.NOTA_SAIDA, EMPRESA.SIF, CLIENTE.RAZAO_SOCIAL, CIDADE.DESCRICAO,
                  CLIENTE.UF, CLIENTE.ENDERECO, CLIENTE.NUMERO%3) R
 ORDER BY R.DESCRICAO)SQL")
        .arg(codigoSif, emissao, codigoSifAgrupado + emissaoAgrupada);
}

// Descending order puts the greatest mark first: products marked 0 and 1 give the rows 1 and 0, so
// the first row already answers. A missing mark counts as 0. Items without a registered product
// are left out by the join, and if none remains there is no row at all.
QString SqlComestivel()
{
    // By the invoice's key: an invoice number of another company or series
    // is someone else's invoice. Any edible product makes the edible form.
    return QStringLiteral(R"SQL(SELECT /*PRG#8939*/ DISTINCT COALESCE(PROD.COMESTIVEL, 0) COMESTIVEL
  FROM KORVA_MAT.NOTA_SAIDA NOTA
  JOIN KORVA_MAT.ITEM_NOTA_SERVICO ITEM ON ITEM.SEQUENCIAL_NOTA_SAIDA = NOTA.SEQUENCIAL_NOTA_SAIDA
  JOIN KORVA_VEN.PRODUTO PROD ON PROD.CODIGO_PRODUTO = ITEM.CODIGO_PRODUTO::BIGINT::TEXT
 WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
 ORDER BY 1 DESC)SQL");
}

}  // namespace korva::formularios_entrada::certificado
