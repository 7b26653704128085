/*
 * Reads the referenced documents out of the grid and writes one row for each to the entry invoice
 * being saved. LeDocumentosGravacao copies the grid into plain structs.
 * GravaDocumentosRelacionados then picks a look-up by what each document carries, its access key
 * first and otherwise its model code, and collects the outcome in a LinhaDocumento before
 * inserting it. The look-ups only read; the insert is the step that takes the transaction.
 */
#include "src/xml_import/DocumentosReferenciadosGravacao.h"

#include <QDate>

#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/records/invoice/VinculosNotaEntrada.h"

namespace korva::xml {

namespace {

// Outcome of one look-up. The QVariant links start invalid and emissao starts as an invalid date,
// so whatever a look-up doesn't settle stays unset instead of becoming 0.
struct LinhaDocumento {
    QString tipo, modelo, chave, serie, numero;
    QVariant notaEntrada, notaSaida, notaProdutor;
    QDate emissao;
};

// Needs two-digit day and month and a four-digit year, as in 05/03/2024; other text, the empty one
// included, gives an invalid date rather than an error.
QDate DataDoTexto(const QString& texto) { return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy")); }

void PorChave(VersaoImportacao versao, qint64 codigoEmpresa, const DocumentoRelacionado& d, LinhaDocumento& l)
{
    l.chave = d.chaveAcesso;
    if (versao == VersaoImportacao::V2)
        l.modelo = QStringLiteral("NFE");
    // Stands when the query returns no row, because the loop below is then skipped and the key
    // alone describes the document.
    l.tipo = QStringLiteral("I");
    const auto q = korva::sql::Abre(QStringLiteral(R"SQL(SELECT TIPO_DOCUMENTO, SEQUENCIAL_NOTA
  FROM KORVA_NFE.NOTA_FISCAL
 WHERE CHAVE_ACESSO = :CHAVE_ACESSO
   AND CODIGO_EMPRESA = :CODIGO_EMPRESA)SQL"),
                                    {{"CHAVE_ACESSO", d.chaveAcesso}, {"CODIGO_EMPRESA", codigoEmpresa}});
    // Several matches: the last one read decides.
    for (q->First(); !q->Eof(); q->Next()) {
        l.modelo = QStringLiteral("NFE");
        const QVariant sequencial = q->FieldByName(QStringLiteral("SEQUENCIAL_NOTA"))->Value();
        // Only the code 1 counts as outgoing; every other value is taken as incoming.
        if (q->FieldByName(QStringLiteral("TIPO_DOCUMENTO"))->AsString().trimmed() == QLatin1String("1")) {
            l.tipo = QStringLiteral("S");
            l.notaSaida = sequencial;
        } else {
            l.tipo = QStringLiteral("E");
            l.notaEntrada = sequencial;
        }
    }
}

// Leaves modelo alone, as the caller has already set it. Only producer's invoices without an
// access key are candidates, so a keyed one can't be linked by its number and series.
void PorProdutor(const DocumentoRelacionado& d, LinhaDocumento& l)
{
    const QDate emissao = DataDoTexto(d.dataEmissao);
    const QString valor = d.valor.trimmed();
    // The value narrows this document's search only, and only when given.
    const bool comValor = !valor.isEmpty() && valor != QLatin1String("0");
    // TRUNC drops the time of day, so the match is by calendar day. With COM_VALOR 0 the last
    // condition holds for every row and the null VALOR doesn't matter; a value of 150 sends
    // COM_VALOR 1 and keeps only invoices totalling 150.
    const auto q = korva::sql::Abre(QStringLiteral(R"SQL(SELECT ID_NOTA_FISCAL_PRODUTOR
  FROM KORVA_PEC.NOTA_FISCAL_PRODUTOR
 WHERE TRUNC(DATA_EMISSAO) = CAST(:DATA_EMISSAO AS date)
   AND ESPECIE = :ESPECIE
   AND NUMERO = CAST(:NUMERO AS numeric)
   AND SERIE = :SERIE
   AND CHAVE_ACESSO IS NULL
   AND (CAST(:COM_VALOR AS integer) = 0 OR VALOR_TOTAL = CAST(:VALOR AS numeric))
 ORDER BY ID_NOTA_FISCAL_PRODUTOR)SQL"),
                                    {{"DATA_EMISSAO", emissao},
                                     {"ESPECIE", d.especie},
                                     {"NUMERO", d.nota.trimmed()},
                                     {"SERIE", d.serie},
                                     {"COM_VALOR", comValor ? 1 : 0},
                                     {"VALOR", comValor ? QVariant(valor) : QVariant()}});
    // Series, number and date are stored only here. When an invoice is found, the link alone
    // stands for them and they stay unset.
    if (q->IsEmpty()) {
        l.tipo = QStringLiteral("I");
        l.serie = d.serie;
        l.numero = d.nota.trimmed();
        l.emissao = emissao;
        return;
    }
    // Several invoices may match; as the rows come in ascending order, the last one has the
    // highest id.
    q->Last();
    l.tipo = QStringLiteral("R");
    l.notaProdutor = q->FieldByName(QStringLiteral("ID_NOTA_FISCAL_PRODUTOR"))->Value();
}

}  // namespace

std::vector<DocumentoRelacionado> LeDocumentosGravacao(platform::db::MemTable& t)
{
    std::vector<DocumentoRelacionado> documentos;
    if (t.IsEmpty())
        return documentos;
    // The walk moves the grid's current row to the end, so its position is kept here and put back
    // afterwards. An empty grid has returned before this, with no position to restore.
    const int atual = t.RecNo();
    for (t.First(); !t.Eof(); t.Next()) {
        DocumentoRelacionado d;
        const auto* nota = t.FieldByName(QStringLiteral("Nota"));
        // A missing number becomes an empty text, which keeps it apart from a real 0.
        d.nota = nota->IsNull() ? QString() : nota->AsDecimal().Normalized().ToString();
        d.dataEmissao = t.FieldByName(QStringLiteral("DataEmissao"))->AsString();
        d.especie = t.FieldByName(QStringLiteral("especie"))->AsString();
        d.serie = t.FieldByName(QStringLiteral("serie"))->AsString();
        d.chaveAcesso = t.FieldByName(QStringLiteral("chaveacesso"))->AsString().trimmed();
        d.mod = t.FieldByName(QStringLiteral("Mod"))->AsString().trimmed();
        d.valor = t.FieldByName(QStringLiteral("Valor"))->AsString();
        documentos.push_back(d);
    }
    t.SetRecNo(atual);
    return documentos;
}

void GravaDocumentosRelacionados(platform::db::Transaction& transacao, VersaoImportacao versao, qint64 sequencialNota,
                                 qint64 codigoEmpresa, const std::vector<DocumentoRelacionado>& documentos)
{
    for (const DocumentoRelacionado& d : documentos) {
        LinhaDocumento l;
        // The key wins even when a model is given too. Without a key, the model is accepted with
        // or without its leading zero; a document with neither still gets a row, but no type,
        // model or link.
        if (!d.chaveAcesso.isEmpty()) {
            PorChave(versao, codigoEmpresa, d, l);
        } else if (d.mod == QLatin1String("1") || d.mod == QLatin1String("01")) {
            l.modelo = QStringLiteral("NF");
            PorProdutor(d, l);
        } else if (d.mod == QLatin1String("4") || d.mod == QLatin1String("04")) {
            l.modelo = QStringLiteral("NFP");
            PorProdutor(d, l);
        }
        registros::DocumentoReferenciadoNota documento;
        documento.idNotaEntradaDocumentos = korva::RetornaSequencial(QStringLiteral("korva_mat.sq_nota_entrada_documentos"));
        documento.sequencialNotaEntrada = sequencialNota;
        documento.notaEntradaRelacionada = registros::InteiroDe(l.notaEntrada);
        documento.notaSaidaRelacionada = registros::InteiroDe(l.notaSaida);
        documento.idNotaFiscalProdutor = registros::InteiroDe(l.notaProdutor);
        documento.chaveAcesso = l.chave;
        documento.tipo = l.tipo;
        documento.modelo = l.modelo;
        documento.numeroDocumento = l.numero;
        documento.serie = l.serie;
        documento.dataEmissao = l.emissao;
        registros::InsereDocumentoReferenciado(transacao, documento);
    }
}

}  // namespace korva::xml
