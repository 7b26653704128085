/*
 * Ties a freight invoice to the invoices whose freight it pays, on a query that the caller owns.
 * The constructor gives that query its SQL and handlers, and Abre then reads the links of the
 * invoice the nota callback returns at that moment. A typed number becomes a key through a search
 * by number, supplier and company, with a choice list when several invoices match. Whichever way
 * the key was filled, the check before posting has the last word and can abort the post.
 */
#include "src/invoice_entry/FreteNotaEntrada.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/forms/C_PesquisaGlobal2.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/invoice_entry/VinculosNotaEntrada.h"
#include "src/records/invoice/VinculosNotaEntrada.h"
#include "src/records/tabela/GravaAoPostar.h"

using platform::db::DataSet;

namespace korva::nota_entrada {

// The parameter carries the freight invoice's key although its name is that of the covered
// invoice's column. The LEFT JOINs keep a link in the list even when its invoice or supplier row
// is not found.
QString SQLFretesDaNota()
{
    return QStringLiteral(R"SQL(SELECT FN.SEQUENCIAL_FRETE_NOTA_ENTRADA, FN.SEQUENCIAL_NOTA_FRETE, FN.SEQUENCIAL_NOTA_ENTRADA,
       NE.NOTA_ENTRADA, NE.SERIE, NE.ESPECIE, NE.DATA_ENTRADA, NE.VALOR_TOTAL,
       F.RAZAO_SOCIAL, F.CODIGO_FORNECEDOR
  FROM KORVA_MAT.FRETE_NOTA_ENTRADA FN
  LEFT JOIN KORVA_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = FN.SEQUENCIAL_NOTA_ENTRADA
  LEFT JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR
 WHERE FN.SEQUENCIAL_NOTA_FRETE = :SEQUENCIAL_NOTA_ENTRADA
 ORDER BY FN.SEQUENCIAL_FRETE_NOTA_ENTRADA)SQL");
}

// The layout test looks at the first character alone: "3.10" gives '3', so just the listed codes
// pass, while "4.00" gives '4' and lets every row through. Codes other than 0 and 1 keep their
// number as text, so 9 becomes '9'.
QString SQLModalidadesFrete()
{
    return QStringLiteral(R"SQL(SELECT CASE M.CODIGO_MODALIDADE_FRETE WHEN 0 THEN 'C' WHEN 1 THEN 'F'
            ELSE CAST(M.CODIGO_MODALIDADE_FRETE AS varchar) END CODIGO,
       SUBSTR(M.CODIGO_MODALIDADE_FRETE || ' - ' || M.DESCRICAO, 1, 120) DESCRICAO
  FROM KORVA_FIS.MODALIDADE_FRETE_NFE M
 WHERE M.CODIGO_MODALIDADE_FRETE IN (0, 1, 2, 3, 4, 9)
    OR SUBSTR(:VERSAO_XML_NFE, 1, 1) BETWEEN '4' AND '9'
 ORDER BY M.CODIGO_MODALIDADE_FRETE)SQL");
}

QString VersaoXmlNfe(const QVariant& empresa)
{
    const QVariant versao = korva::sql::Valor(
        QStringLiteral("SELECT VERSAO_XML_NFE FROM KORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        {{"CODIGO_EMPRESA", empresa}});
    // The fallback begins with '3', so a company without a setting gets the shorter modality list.
    return Vazio(versao) ? QStringLiteral("3.10") : versao.toString();
}

// The count tells the caller apart three cases: none, one and several. The key stays an invalid
// QVariant unless the count is exactly 1, so test the count before using it.
NotasComNumero NotasDoFornecedor(int numero, const QVariant& fornecedor, const QVariant& empresa)
{
    auto q = korva::sql::Abre(QStringLiteral(R"SQL(SELECT SEQUENCIAL_NOTA_ENTRADA
  FROM KORVA_MAT.NOTA_ENTRADA
 WHERE NOTA_ENTRADA = :NOTA_ENTRADA
   AND CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
   AND CODIGO_EMPRESA = :CODIGO_EMPRESA)SQL"),
                          {{"NOTA_ENTRADA", numero}, {"CODIGO_FORNECEDOR", fornecedor}, {"CODIGO_EMPRESA", empresa}});
    NotasComNumero notas;
    notas.quantidade = q->RecordCount();
    if (notas.quantidade == 1)
        notas.chave = q->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
    return notas;
}

// The column order is part of the contract: ObtemSequencialNota takes the result from column 6, so
// a new column must go after the key or the number there must change too. The quoted aliases are
// the names the columns carry in the list.
QString SQLEscolhaNotaDoFornecedor()
{
    return QStringLiteral(R"SQL(SELECT NOTA_ENTRADA "Nota Entrada", SERIE "Série", ESPECIE "Espécie",
       DATA_ENTRADA "Data Entrada", DATA_EMISSAO "Data Emissão", SEQUENCIAL_NOTA_ENTRADA "Sequencial"
  FROM KORVA_MAT.NOTA_ENTRADA
 WHERE NOTA_ENTRADA = :NOTA_ENTRADA
   AND CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
   AND CODIGO_EMPRESA = :CODIGO_EMPRESA
 ORDER BY DATA_EMISSAO DESC)SQL");
}

FretesNota::FretesNota(platform::db::Query& Q_Frete_Nota, LeNota nota, LeData dataNaPergunta)
    : link_(Q_Frete_Nota), nota_(std::move(nota)), dataNaPergunta_(std::move(dataNaPergunta))
{
    link_.SQL().SetText(SQLFretesDaNota());
    registros::PreparaAtualizacaoFretesNota(upd_);
    registros::GravaAoPostar(link_, upd_);
    // The key is drawn as soon as the row is inserted, so a cancelled row leaves a gap in the
    // sequence. The nota callback is read at each insert, which ties the row to the freight
    // invoice current at that time.
    link_.AfterInsert = [this](DataSet& d) {
        d.FieldByName("SEQUENCIAL_FRETE_NOTA_ENTRADA")
            ->SetValue(korva::sql::Valor(QStringLiteral(
                "SELECT /*PRG #1754*/ nextval('korva_mat.sq_frete_nota_entrada') SEQUENCIAL FROM DUAL ")));
        d.FieldByName("SEQUENCIAL_NOTA_FRETE")->SetValue(nota_().first);
    };
    link_.BeforePost = [this](DataSet& d) { AntesDeGravar(d); };
    link_.AfterOpen = [](DataSet& d) { d.FieldByName("VALOR_TOTAL")->DisplayFormat = QStringLiteral("###,###,##0.00"); };
}

// The query belongs to the caller and can outlive this object, while its handlers capture this and
// the update object is a member. They are detached here so that a later post or insert doesn't
// reach destroyed memory. AfterOpen may stay, because its lambda captures nothing.
FretesNota::~FretesNota()
{
    link_.UpdateObject = nullptr;
    link_.AfterInsert = nullptr;
    link_.BeforePost = nullptr;
    link_.AfterPost = nullptr;
    link_.AfterDelete = nullptr;
}

void FretesNota::Abre()
{
    // The dataset is closed first so that opening it runs the query again with the new key instead
    // of keeping the previous invoice's rows.
    link_.Close();
    link_.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->SetValue(nota_().first);
    link_.Open();
}

void FretesNota::AntesDeGravar(DataSet& link) const
{
    // A link without the invoice it pays for would split the freight over nothing.
    auto coberta = korva::sql::Abre(QStringLiteral(R"SQL(SELECT NOTA_ENTRADA, DATA_ENTRADA FROM KORVA_MAT.NOTA_ENTRADA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)SQL"),
                                {{"SEQUENCIAL_NOTA_ENTRADA", link.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}});
    // An empty key ends here too, since comparing with null matches no row in SQL.
    if (coberta->IsEmpty()) {
        platform::ui::MessageDlg(QStringLiteral("Nota de Entrada não encontrada para este Fornecedor! Informe uma nota "
                                                "cadastrada para fazer o rateio do frete."),
                                 platform::ui::mtWarning, {platform::ui::mbOK});
        platform::Abort();
    }
    const QVariant entradaCoberta = coberta->FieldByName("DATA_ENTRADA")->Value();
    const QVariant entradaFrete = nota_().second;
    // Only the day counts: 08:00 and 17:30 on the same date raise no question. Two missing dates
    // also compare equal, while one missing date differs and appears as blank text in the
    // question.
    if (entradaCoberta.toDate() == entradaFrete.toDate())
        return;
    // The replacement date changes only the wording of the question; the comparison above stays on
    // the entry dates.
    const QVariant dataFrete = dataNaPergunta_ ? dataNaPergunta_() : entradaFrete;
    auto data = [](const QVariant& v) { return v.toDate().toString(QStringLiteral("dd/MM/yyyy")); };
    const QString pergunta = QStringLiteral("A nota entrada ") + coberta->FieldByName("NOTA_ENTRADA")->AsString()
                             + QStringLiteral(" a qual irá fazer o rateio possui data entrada ") + data(entradaCoberta)
                             + QStringLiteral(" diferente da nota do frete ") + data(dataFrete)
                             + QStringLiteral(", deseja prosseguir ?");
    // Any answer but Yes aborts inside BeforePost, so the row is not written.
    if (platform::ui::MessageDlg(pergunta, platform::ui::mtConfirmation, platform::ui::mbYesNo) != platform::ui::mrYes)
        platform::Abort();
}

// The supplier is read from the link's current row, so it has to be filled in before the number is
// looked up.
void FretesNota::ObtemSequencialNota(const QString& numeroDigitado, const QVariant& empresa) const
{
    bool ok = false;
    // Outer blanks are accepted, so " 123 " gives 123. Empty text, "12a" or a number too large for
    // int raises the conversion error, which quotes the text as typed.
    const int numero = numeroDigitado.trimmed().toInt(&ok);
    if (!ok)
        throw platform::EConvertError(QStringLiteral("'%1' não é um valor inteiro válido").arg(numeroDigitado));
    const QVariant fornecedor = link_.FieldByName("CODIGO_FORNECEDOR")->Value();
    const NotasComNumero notas = NotasDoFornecedor(numero, fornecedor, empresa);
    if (notas.quantidade == 1) {
        link_.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetValue(notas.chave);
        return;
    }
    // Nothing is written and no message appears, so the key keeps what it held before. A key still
    // empty is refused later by AntesDeGravar.
    if (notas.quantidade == 0)
        return;
    platform::ui::MessageBox(QStringLiteral("Existe  mais de uma Nota de Entrada com o Número ") + QString::number(numero)
                                 + QStringLiteral(" cadastrada para este Fornecedor\rPor favor clique em OK e selecione a "
                                                  "Nota desejada"),
                             QStringLiteral("Atenção"), platform::ui::MB_ICONWARNING);
    const QVariant escolhida = F_PesquisaGlobal2->Open(
        SQLEscolhaNotaDoFornecedor(),
        {{QStringLiteral("NOTA_ENTRADA"), numero}, {QStringLiteral("CODIGO_FORNECEDOR"), fornecedor},
         {QStringLiteral("CODIGO_EMPRESA"), empresa}},
        6, 2, 1, pgSingle);
    // Leaving the list without a choice keeps the link's key unchanged.
    if (!Vazio(escolhida))
        link_.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetValue(escolhida);
}

}  // namespace korva::nota_entrada
