/*
 * Finds the supplier or client of an incoming invoice and copies its data into the header dataset,
 * and supplies the statements for the partner and origin-invoice searches. Supplier and client
 * share the CLIENTE_FORNECEDOR fields in the header, so each search first clears the other side
 * and then fills the shared fields with its own result. BuscaFornecedor hands over to
 * EscolheFornecedorCNPJ when several suppliers match, and afterwards reads the entity data of
 * whichever code ended up in the header.
 */
#include "src/invoice_entry/ParceiroNotaEntrada.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/data/VerificacoesFiscais.h"
#include "src/foundation/data/ConsultaSql.h"

namespace korva::nota_entrada {

using platform::db::DataSetState;

QString SQLFornecedoresMesmoCNPJ()
{
    return QStringLiteral(R"SQL(SELECT CODIGO_FORNECEDOR "Código", RAZAO_SOCIAL "Razão Social",
       ENDERECO "Endereço", UF "UF"
  FROM KORVA_MAT.FORNECEDOR
 WHERE CGC = :CGC)SQL");
}

// The inner join leaves out partners that have no entity row.
QString SQLPesquisaParceiro(bool Cliente)
{
    return Cliente ? QStringLiteral(R"SQL(SELECT /*PRG #1754*/ C.RAZAO_SOCIAL "Razão Social", C.CODIGO_CLIENTE "Código",
       C.CGC "CGC", E.NOME_FANTASIA "Fantasia"
  FROM KORVA_FIN.CLIENTE C
  JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE
 ORDER BY C.RAZAO_SOCIAL)SQL")
                   : QStringLiteral(R"SQL(SELECT /*PRG #1754*/ F.RAZAO_SOCIAL "Razão Social", F.CODIGO_FORNECEDOR "Código",
       F.CGC "CGC", E.NOME_FANTASIA "Fantasia"
  FROM KORVA_MAT.FORNECEDOR F
  JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE
 ORDER BY F.RAZAO_SOCIAL)SQL");
}

// The partner expression goes into both the column list and the filter, so the code shown is the
// one compared. It falls back to the other side: an invoice with no client and supplier 12 is
// found when searching for client 12. A null PARCEIRO lists the invoices of the whole company.
QString SQLPesquisaNFOrigem(bool Cliente)
{
    return QStringLiteral(R"SQL(SELECT /*PRG #1754*/ N.NOTA_ENTRADA "N° NF", N.SERIE "Série",
       %1 "%2", %3 "Razão Social", N.SEQUENCIAL_NOTA_ENTRADA "Chave NF"%4
  FROM KORVA_MAT.NOTA_ENTRADA N
  JOIN KORVA_MAT.CATEGORIA_NOTA_ENTRADA CAT ON CAT.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA
  LEFT JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE
  LEFT JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR
 WHERE N.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND (CAST(:PARCEIRO AS NUMERIC) IS NULL OR %1 = :PARCEIRO))SQL")
        .arg(Cliente ? QStringLiteral("NVL(N.CODIGO_CLIENTE, N.CODIGO_FORNECEDOR)")
                     : QStringLiteral("NVL(N.CODIGO_FORNECEDOR, N.CODIGO_CLIENTE)"),
             Cliente ? QStringLiteral("Cliente") : QStringLiteral("Fornecedor"),
             Cliente ? QStringLiteral("NVL(C.RAZAO_SOCIAL, F.RAZAO_SOCIAL)")
                     : QStringLiteral("NVL(F.RAZAO_SOCIAL, C.RAZAO_SOCIAL)"),
             Cliente ? QString() : QStringLiteral(", NVL(F.CGC, C.CGC) \"CGC\""));
}

// The supplier side falls back to the client code when the invoice has no supplier, whereas the
// client side has no fallback and can come back null. An unknown key gives an empty result.
NFOrigemEscolhida LeNFOrigem(const QVariant& Chave, bool Cliente)
{
    auto origem = korva::sql::Abre(QStringLiteral(R"SQL(SELECT NOTA_ENTRADA, SERIE, CODIGO_CLIENTE,
       NVL(CODIGO_FORNECEDOR, CODIGO_CLIENTE) FORNECEDOR
  FROM KORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :CHAVE)SQL"),
                                   {{"CHAVE", Chave}});
    if (origem->IsEmpty())
        return {};
    return {origem->FieldByName("NOTA_ENTRADA")->Value(), origem->FieldByName("SERIE")->Value(),
            origem->FieldByName(Cliente ? "CODIGO_CLIENTE" : "FORNECEDOR")->Value()};
}

// For a supplier the row must also carry a property id; for a client a row in the view is enough.
bool ParceiroPossuiPropriedadeRural(const QVariant& Codigo, bool Cliente)
{
    const QString sql = Cliente ? QStringLiteral(R"SQL(SELECT 1 FROM KORVA_VEN.V_PROPRIEDADE_RURAL PR
  JOIN KORVA_FIN.CLIENTE C ON C.ID_ENTIDADE = PR.ID_ENTIDADE
 WHERE C.CODIGO_CLIENTE = :PARCEIRO LIMIT 1)SQL")
                                : QStringLiteral(R"SQL(SELECT 1 FROM KORVA_VEN.V_PROPRIEDADE_RURAL PR
  JOIN KORVA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = PR.ID_ENTIDADE
 WHERE F.CODIGO_FORNECEDOR = :PARCEIRO AND PR.ID_PROPRIEDADE_RURAL IS NOT NULL LIMIT 1)SQL");
    return korva::sql::Existe(sql, {{"PARCEIRO", Codigo}});
}

TParceiroNotaEntrada::TParceiroNotaEntrada(platform::db::DataSet& Cabecalho, EscolhaFornecedor Escolhe)
    : cabecalho_(Cabecalho), escolhe_(std::move(Escolhe))
{
}

// Gives null and invalid values one path, so callers can pass an empty value to blank a field.
void TParceiroNotaEntrada::Define(const char* campo, const QVariant& valor)
{
    auto* f = cabecalho_.FieldByName(campo);
    if (valor.isNull() || !valor.isValid())
        f->Clear();
    else
        f->SetValue(valor);
}

// Leaves CGC_FORNECEDOR alone; callers that want it blank clear it themselves.
void TParceiroNotaEntrada::LimpaFornecedor()
{
    for (const char* campo : {"CODIGO_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR", "NOME_CLIENTE_FORNECEDOR",
                              "CODIGO_CLIENTE_FORNECEDOR", "UF_CLIENTE_FORNECEDOR"})
        Define(campo, {});
}

// ComContrato also drops the contract and instalment fields, which belong to the client being
// replaced. CGC_CLIENTE is not touched.
void TParceiroNotaEntrada::LimpaCliente(bool ComContrato)
{
    for (const char* campo : {"CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE", "CODIGO_CLIENTE_FORNECEDOR",
                              "NOME_CLIENTE_FORNECEDOR", "UF_CLIENTE_FORNECEDOR"})
        Define(campo, {});
    if (ComContrato)
        for (const char* campo : {"ID_CONTRATO", "DESCRICAO_CONTRATO", "VALOR_TITULO", "NUMERO_TITULO", "VENCIMENTO_PARCELA"})
            Define(campo, {});
}

// Runs only while the header is being inserted or edited; otherwise the result stays at its
// defaults. PeloCNPJ chooses whether the tax number or the typed code is the search key.
FornecedorEncontrado TParceiroNotaEntrada::BuscaFornecedor(const QString& CodigoAnterior, bool PeloCNPJ)
{
    FornecedorEncontrado resultado;
    const DataSetState estado = cabecalho_.State();
    if (estado != DataSetState::Insert && estado != DataSetState::Edit)
        return resultado;
    auto* codigo = cabecalho_.FieldByName("CODIGO_FORNECEDOR");
    // An unchanged code needs no new search, so the data already in the header stays: previous
    // "12" and current 12 return here. A code of 0 or empty is searched again even when unchanged.
    if (CodigoAnterior == codigo->AsString() && codigo->AsLargeInt() != 0)
        return resultado;

    LimpaCliente(true);
    // Both keys are copied before the supplier fields are cleared below. LimpaCliente, already
    // run, touches neither of them.
    const QVariant cgc = cabecalho_.FieldByName("CGC_FORNECEDOR")->Value();
    const QVariant codigoDigitado = codigo->Value();
    auto q = korva::sql::Abre(QStringLiteral(R"SQL(SELECT CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, UF, ID_ENTIDADE
  FROM KORVA_MAT.FORNECEDOR
 WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR OR CGC = :CGC_FORNECEDOR)SQL"),
                          {{"CODIGO_FORNECEDOR", PeloCNPJ ? QVariant(0) : codigoDigitado},
                           {"CGC_FORNECEDOR", PeloCNPJ ? cgc : QVariant(QString())}});
    // Clearing before looking at the result means that a search without a match leaves no data of
    // the former supplier in the header.
    LimpaFornecedor();
    Define("CGC_FORNECEDOR", {});
    if (q->IsEmpty())
        return resultado;

    if (q->RecordCount() == 1) {
        // The supplier fields are still blank here, so the abort keeps an inactive supplier out of
        // the header.
        if (EntidadeAtiva(q->FieldByName("ID_ENTIDADE")->AsLargeInt()) == 0) {
            platform::ui::MessageDlg(QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. "
                                                    "Verificar o Cadastro de Entidades! "),
                                     platform::ui::mtError, {platform::ui::mbOK});
            platform::Abort();
        }
        const QVariant codigoEncontrado = q->FieldByName("CODIGO_FORNECEDOR")->Value();
        const QVariant nome = q->FieldByName("RAZAO_SOCIAL")->Value();
        Define("CODIGO_FORNECEDOR", codigoEncontrado);
        Define("CODIGO_CLIENTE_FORNECEDOR", codigoEncontrado);
        Define("RAZAO_SOCIAL_FORNECEDOR", nome);
        Define("NOME_CLIENTE_FORNECEDOR", nome);
        Define("UF_CLIENTE_FORNECEDOR", q->FieldByName("UF")->Value());
        Define("CGC_FORNECEDOR", q->FieldByName("CGC")->Value());
    } else {
        // Several suppliers share the number, so the user picks one; the first row is used only
        // for its tax number.
        EscolheFornecedorCNPJ(q->FieldByName("CGC")->AsString());
    }

    // Tells that the search matched, not that a supplier was picked. After a cancelled choice the
    // code is null, the query below finds no row and the other results keep their defaults.
    resultado.encontrou = true;
    // Reads the code again through the field, so it sees the one just found or chosen. MAX reduces
    // several rural properties to one value, and the left joins keep the supplier's row when
    // entity or country is missing.
    auto entidade = korva::sql::Abre(
        QStringLiteral(R"SQL(SELECT P.CODIGO_PAIS, E.TIPO_ENTIDADE,
       (SELECT MAX(PR.ID_PROPRIEDADE_RURAL) FROM KORVA_VEN.V_PROPRIEDADE_RURAL PR
         WHERE PR.ID_ENTIDADE = F.ID_ENTIDADE) PROPRIEDADE
  FROM KORVA_MAT.FORNECEDOR F
  LEFT JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE
  LEFT JOIN KORVA_FIS.PAIS P ON P.ID_PAIS = E.ID_PAIS
 WHERE F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR)SQL"),
        {{"CODIGO_FORNECEDOR", codigo->Value()}});
    if (!entidade->IsEmpty()) {
        resultado.tipoEntidade = entidade->FieldByName("TIPO_ENTIDADE")->AsString();
        resultado.possuiPropriedadeRural = !entidade->FieldByName("PROPRIEDADE")->IsNull();
        resultado.codigoPais = entidade->FieldByName("CODIGO_PAIS")->Value();
    }
    return resultado;
}

void TParceiroNotaEntrada::EscolheFornecedorCNPJ(const QString& CNPJ)
{
    // The tax number is bound, never written into the statement.
    const QVariant escolhido = escolhe_ ? escolhe_(SQLFornecedoresMesmoCNPJ(), {{QStringLiteral("CGC"), CNPJ}}) : QVariant();
    // A missing picker counts the same as a cancelled choice.
    if (escolhido.isNull() || !escolhido.isValid()) {
        for (const char* campo : {"CODIGO_FORNECEDOR", "CODIGO_CLIENTE_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR",
                                  "NOME_CLIENTE_FORNECEDOR", "UF_CLIENTE_FORNECEDOR", "CGC_FORNECEDOR"})
            Define(campo, {});
        // Puts the number back after the loop has blanked it, so the user need not type it again.
        if (MantemCNPJSemEscolha)
            Define("CGC_FORNECEDOR", CNPJ);
        return;
    }
    auto q = korva::sql::Abre(QStringLiteral(R"SQL(SELECT RAZAO_SOCIAL, UF FROM KORVA_MAT.FORNECEDOR
 WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR)SQL"),
                          {{"CODIGO_FORNECEDOR", escolhido}});
    // If the chosen code has no row, the code and tax number are still stored, with name and state
    // blank.
    const QVariant nome = q->IsEmpty() ? QVariant() : q->FieldByName("RAZAO_SOCIAL")->Value();
    const QVariant uf = q->IsEmpty() ? QVariant() : q->FieldByName("UF")->Value();
    Define("CODIGO_FORNECEDOR", escolhido);
    Define("CODIGO_CLIENTE_FORNECEDOR", escolhido);
    Define("RAZAO_SOCIAL_FORNECEDOR", nome);
    Define("NOME_CLIENTE_FORNECEDOR", nome);
    Define("UF_CLIENTE_FORNECEDOR", uf);
    Define("CGC_FORNECEDOR", CNPJ);
}

// Unlike the supplier search, this one does not test the dataset's state, so the caller must have
// the header in insert or edit.
void TParceiroNotaEntrada::BuscaCliente(bool PeloCNPJ)
{
    // Clears the shared fields but neither CODIGO_CLIENTE nor CGC_CLIENTE, which the query still
    // has to read.
    LimpaFornecedor();
    auto q = korva::sql::Abre(QStringLiteral(R"SQL(SELECT CODIGO_CLIENTE, RAZAO_SOCIAL, UF, CGC, ID_ENTIDADE
  FROM KORVA_FIN.CLIENTE
 WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE OR CGC = :CGC_CLIENTE)SQL"),
                          {{"CODIGO_CLIENTE", PeloCNPJ ? QVariant(0)
                                                       : cabecalho_.FieldByName("CODIGO_CLIENTE")->Value()},
                           {"CGC_CLIENTE", PeloCNPJ ? cabecalho_.FieldByName("CGC_CLIENTE")->Value()
                                                    : QVariant(QString())}});
    if (q->IsEmpty()) {
        // Contract and instalment fields are kept here, as the false says.
        LimpaCliente(false);
        Define("CGC_CLIENTE", {});
        return;
    }
    // Checked before the client's data is copied, so the abort comes ahead of those writes.
    if (EntidadeAtiva(q->FieldByName("ID_ENTIDADE")->AsLargeInt()) == 0) {
        platform::ui::MessageDlg(QStringLiteral("Atenção! Esse Cliente encontra-se inativado no Sistema. "
                                                "Verificar o Cadastro de Entidades! "),
                                 platform::ui::mtError, {platform::ui::mbOK});
        platform::Abort();
    }
    const QVariant codigo = q->FieldByName("CODIGO_CLIENTE")->Value();
    const QVariant nome = q->FieldByName("RAZAO_SOCIAL")->Value();
    // The code and name go into the client's own fields and the shared ones, which LimpaFornecedor
    // blanked above.
    Define("CODIGO_CLIENTE", codigo);
    Define("CODIGO_CLIENTE_FORNECEDOR", codigo);
    Define("RAZAO_SOCIAL_CLIENTE", nome);
    Define("NOME_CLIENTE_FORNECEDOR", nome);
    Define("UF_CLIENTE_FORNECEDOR", q->FieldByName("UF")->Value());
    Define("CGC_CLIENTE", q->FieldByName("CGC")->AsString());
}

}  // namespace korva::nota_entrada
