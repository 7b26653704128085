/*
 * Checks the header of an entry invoice while it is being saved and fills in the columns that
 * follow from those checks. Executa runs the steps in a fixed order on the current record; a step
 * that refuses shows a message and aborts, so the later ones do not run. Some steps load what
 * later ones read: the category's flags and the documents of partner and company. Others write to
 * the record itself, such as the origin, the number, the situation or the entry date. The table
 * lock has to come before the number is drawn.
 */
#include "src/invoice_entry/ValidacaoCabecalho.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Database.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/core/ChaveAcesso.h"
#include "src/foundation/core/EConvertError.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/VerificacoesFiscais.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/invoice_entry/RegrasCategoriaEntrada.h"
#include "src/invoice_entry/RetornoNFOrigem.h"

namespace korva::nota_entrada {

using platform::db::DataSetState;
using platform::db::Field;
using namespace platform::ui;

namespace {

const QString kNovaLinha = QStringLiteral("\n");

// Blanks around the number are accepted, so " 925 " gives 925. Empty text, letters or a value
// beyond the range of int throw EConvertError, which quotes the text as it was given.
int InteiroDe(const QString& texto)
{
    bool ok = false;
    const int valor = texto.trimmed().toInt(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' não é um número inteiro válido").arg(texto));
    return valor;
}

// Applies the same rule as InteiroDe without throwing, so a caller can show its own message first.
// Text accepted here is also converted there.
bool EhInteiro(const QString& texto)
{
    bool ok = false;
    texto.trimmed().toInt(&ok);
    return ok;
}

}  // namespace

// Runs no check and no query; that is left to Executa. TransacaoDoPost stays untouched until
// TravaNumeracao finds that it must open a transaction itself.
ValidacaoCabecalho::ValidacaoCabecalho(platform::db::DataSet& Cabecalho, const ContextoLista& Lista,
                                       DetalheCabecalho& Detalhe, bool ModeloExigeChaveAcesso,
                                       std::optional<platform::db::Transaction>& TransacaoDoPost)
    : N(Cabecalho), lista_(Lista), detalhe_(Detalhe), modeloExigeChaveAcesso_(ModeloExigeChaveAcesso),
      transacaoDoPost_(TransacaoDoPost)
{
}

// The order is part of the rules: several steps use members or columns that an earlier step has
// set, so moving a call can change what a later one sees.
void ValidacaoCabecalho::Executa()
{
    VerificaApiContabil();
    VerificaChaveRecusadaSefaz();
    VerificaSerieProdutorRural();
    VerificaParceiroInformado();
    VerificaEspecieDuplicada();
    VerificaParceirosInativos();
    VerificaModeloDocumento();
    // Loads categoria_, which the steps from DefineOrigemDevolucao onwards read. Before this call
    // the flags do not describe the category of this header.
    VerificaCategoriaEFornecedor();
    // Sets cnpjParceiro_ and cnpjEmpresa_, which VerificaChaveAcesso compares with the key.
    LeDocumentosParaChave();
    VerificaChaveAcesso();
    VerificaNotaComplementandoSiMesma();
    VerificaEmissaoOrdensCompra();
    // May change ORIGEM, and TravaNumeracao decides on the lock by that column, so it has to run
    // first.
    DefineOrigemDevolucao();
    VerificaRecepcaoFisica();
    VerificaRecepcaoExigida();
    VerificaContaContabil();
    VerificaOrigemDevolucaoComplementar();
    // Must precede NumeraNotaPropria: a number drawn before the lock could also be drawn by
    // another save.
    TravaNumeracao();
    VerificaNfeCancelada();
    NumeraNotaPropria();
    VerificaOrdensCompraAnimais();
    VerificaTotalNegativo();
    VerificaTimbrado();
    VerificaContratoDespesa();
    VerificaPermissaoCategoria();
    VerificaDataRecepcao();
    VerificaMunicipiosFrete();
}

// --- helpers -------------------------------------------------------------------

void ValidacaoCabecalho::Recusa(const QString& Mensagem, MsgDlgType Tipo) const
{
    MessageDlg(Mensagem, Tipo, {mbOK});
    // Callers count on this not returning. VerificaTimbrado, for one, reads the first row of its
    // query right after refusing an empty result.
    platform::Abort();
}

void ValidacaoCabecalho::RecusaAdvertencia(const QString& Mensagem) const
{
    // Ends the run as Recusa does, but in a titled warning box. The two checks on complementary
    // invoices use it.
    MessageBox(Mensagem, QStringLiteral(".:: Advertência ::."), MB_OK | MB_ICONWARNING);
    platform::Abort();
}

// The pointer is used without a null test by the callers, so a name passed here has to be a column
// of the header dataset.
Field* ValidacaoCabecalho::Campo(const char* nome) const { return N.FieldByName(QLatin1String(nome)); }

QString ValidacaoCabecalho::Texto(const char* nome) const { return Campo(nome)->AsString(); }

// The text is not trimmed, so a value made only of blanks counts as filled. Steps that want blanks
// to count as empty trim the text themselves.
bool ValidacaoCabecalho::Vazio(const char* nome) const { return Texto(nome).isEmpty(); }

bool ValidacaoCabecalho::Inserindo() const { return N.State() == DataSetState::Insert; }

// --- the steps, in order ---------------------------------------------------------

void ValidacaoCabecalho::VerificaApiContabil()
{
    // The test is on null and not on the value, so even a stored 0 marks the document as imported.
    if (!Campo("IMPORTACAO_MARVESSA_API")->IsNull())
        Recusa(QStringLiteral("Esse Documento foi importado pela API Contábil e não pode ser Reaberto! "
                              "Para manutenção utilizar o cadastro de Manutenção Nota Entrada! "));
}

void ValidacaoCabecalho::VerificaChaveRecusadaSefaz()
{
    const QString erro = detalhe_.ErroChaveAcessoSefaz();
    // Trimmed for the comparison only; the message shows the text as received. The match is exact
    // in case and accents, and an empty key is not refused here because VerificaChaveAcesso deals
    // with that.
    const QString situacao = erro.trimmed();
    if ((situacao == QStringLiteral("CANCELADA") || situacao == QStringLiteral("NÃO LOCALIZADA"))
        && !Texto("CHAVE_ACESSO_NFE").trimmed().isEmpty())
        Recusa(QStringLiteral("Não é permitido gravar essa Nota com a Chave de acesso ") + Texto("CHAVE_ACESSO_NFE")
               + QStringLiteral(" pois ela se encontra com a situação ") + erro
               + QStringLiteral(", na SEFAZ! Por favor,verifique! "));
}

void ValidacaoCabecalho::VerificaSerieProdutorRural()
{
    // An empty series passes this step. A filled one has to be numeric, otherwise InteiroDe throws
    // EConvertError instead of the refusal below being shown.
    if (detalhe_.NFEProdutorRural() != 1 || Vazio("SERIE"))
        return;
    const int serie = InteiroDe(Texto("SERIE"));
    // Both ends are allowed: 920 and 969 pass, 919 and 970 are refused.
    if (serie < 920 || serie > 969)
        Recusa(QStringLiteral("Série de NF-e Produtor Rural fora do invervalo permitido (920 a 969)! "
                              "Por favor, verifique configuração nos Parametros Comerciais, aba Faturamento!"));
}

void ValidacaoCabecalho::VerificaParceiroInformado()
{
    // The older register asks for the partner of every header, imported or not.
    if (NotaImportadaXML && !lista_.TelaAntiga())
        return;
    // The detail decides which column holds the partner and what the message calls it, so
    // CampoParceiro and LegendaParceiro have to speak of the same partner.
    if (N.FieldByName(detalhe_.CampoParceiro())->AsString().isEmpty())
        Recusa(QStringLiteral("Informe o ") + detalhe_.LegendaParceiro()
               + QStringLiteral(" para prosseguir com o cadastro da Nota de Entrada"));
}

void ValidacaoCabecalho::VerificaEspecieDuplicada()
{
    // With a supplier code the customer is ignored; without one, only invoices that have no
    // supplier and the same customer count. Species are compared in upper case on both sides, so
    // "Nfe" meets "NFE". The record being saved is left out by its sequence number, and the rural
    // property narrows the search only when the header has one.
    const QVariant total = korva::sql::Valor(
        QStringLiteral(R"SQL(SELECT COUNT(*) FROM KORVA_MAT.NOTA_ENTRADA N
 WHERE N.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND CASE WHEN CAST(:CODIGO_FORNECEDOR AS NUMERIC) IS NULL
            THEN N.CODIGO_FORNECEDOR IS NULL AND N.CODIGO_CLIENTE = :CODIGO_CLIENTE
            ELSE N.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR END
   AND N.NOTA_ENTRADA = :NOTA_ENTRADA
   AND N.SERIE = :SERIE
   AND UPPER(N.ESPECIE) = UPPER(:ESPECIE)
   AND N.ORIGEM = :ORIGEM
   AND N.SEQUENCIAL_NOTA_ENTRADA <> :SEQUENCIAL_NOTA_ENTRADA
   AND (CAST(:ID_PROPRIEDADE_RURAL AS NUMERIC) IS NULL
        OR N.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL))SQL"),
        {{"CODIGO_EMPRESA", Campo("CODIGO_EMPRESA")->Value()},
         {"CODIGO_FORNECEDOR", Campo("CODIGO_FORNECEDOR")->Value()},
         {"CODIGO_CLIENTE", Campo("CODIGO_CLIENTE")->Value()},
         {"NOTA_ENTRADA", Campo("NOTA_ENTRADA")->AsLargeInt()},
         {"SERIE", Texto("SERIE")},
         {"ESPECIE", Texto("ESPECIE")},
         {"ORIGEM", Texto("ORIGEM")},
         {"SEQUENCIAL_NOTA_ENTRADA", Campo("SEQUENCIAL_NOTA_ENTRADA")->Value()},
         {"ID_PROPRIEDADE_RURAL", Campo("ID_PROPRIEDADE_RURAL")->Value()}});
    if (total.toInt() <= 0)
        return;
    // This is a question and not a refusal: only an explicit Yes lets the save go on, and any
    // other result, such as closing the box, aborts it.
    if (MessageDlg(QStringLiteral("Já existe uma Nota Fiscal lançada com os dados informados, divergindo apenas "
                                  "caracteres em maiúsculo ou minúsculo no campo \"Espécie\".")
                       + kNovaLinha + QStringLiteral("Deseja realmente gravar essa Nota Fiscal?"),
                   mtConfirmation, mbYesNo)
        != mrYes)
        platform::Abort();
}

// Works from a table, so one more row is enough to check another kind of partner. The rows are
// tested in order and the first inactive one ends the save.
void ValidacaoCabecalho::VerificaParceirosInativos()
{
    // The first two columns belong to the header: the partner's code and its name. The table and
    // its key say where that code is registered, and the message is UTF-8 text because it carries
    // accents.
    struct Parceiro {
        const char* coluna;
        const char* colunaNome;
        const char* tabela;
        const char* chave;
        const char* mensagem;
    };
    static const Parceiro parceiros[] = {
        {"CODIGO_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR", "korva_mat.fornecedor", "codigo_fornecedor",
         "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE", "korva_fin.cliente", "codigo_cliente",
         "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"SEQUENCIAL_TRANSPORTADORA", "RAZAO_SOCIAL", "korva_ven.transportadora", "sequencial_transportadora",
         "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
        {"CODIGO_FUNCIONARIO", "NOME", "korva_rh.funcionario", "codigo_funcionario",
         "Atenção! Esse Solicitante encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
    };
    for (const Parceiro& p : parceiros) {
        const Field* codigo = Campo(p.coluna);
        // A null code, a zero code or a missing name means that no such partner was chosen, so
        // there is nothing to check.
        if (codigo->IsNull() || codigo->AsLargeInt() == 0 || Vazio(p.colunaNome))
            continue;
        // Whether a partner is active is asked of its entity and not of its own register, so the
        // code is first translated into id_entidade.
        const QVariant entidade = RetornaValorCampo(p.tabela, "id_entidade", p.chave, {}, codigo->Value());
        if (EntidadeAtiva(entidade.toLongLong()) == 0)
            Recusa(QString::fromUtf8(p.mensagem));
    }
}

void ValidacaoCabecalho::VerificaModeloDocumento()
{
    // A closed invoice is not asked for its model again. Blanks count as no model.
    if (detalhe_.NotaFechada() || !Texto("CODIGO_MODELO_DOCUMENTO").trimmed().isEmpty())
        return;
    MessageDlg(QStringLiteral("É necessário informar o Modelo do Documento na Aba Dados! "), mtError, {mbOK});
    // Recusa does not fit here: the items page and the focus have to be set between the message
    // and the Abort. The focus is moved only while the detail is on screen.
    detalhe_.ExibePaginaItens();
    if (detalhe_.Exibindo())
        detalhe_.FocaModeloDocumento();
    platform::Abort();
}

void ValidacaoCabecalho::VerificaCategoriaEFornecedor()
{
    // NVL makes a null flag count as 0, so the later steps need to compare only with 0 or 1.
    // ATUALIZA_ESTOQUE_ENTRADA is text and keeps its null.
    const auto q = korva::sql::Abre(
        QStringLiteral(R"SQL(SELECT NVL(DEVOLUCAO, 0) DEVOLUCAO, NVL(IMPRIME_NOTA_DEVOLUCAO, 0) IMPRIME_NOTA_DEVOLUCAO,
       NVL(EXIGE_ORDEM_COMPRA_ANIMAIS, 0) EXIGE_ORDEM_COMPRA_ANIMAIS, NVL(ATIVA, 0) ATIVA,
       ATUALIZA_ESTOQUE_ENTRADA, NVL(NOTA_COMPLEMENTO, 0) NOTA_COMPLEMENTO,
       NVL(SOLICITA_NUMERO_RECEPCAO, 0) SOLICITA_NUMERO_RECEPCAO,
       NVL(UTILIZA_PERMISSAO_USUARIO, 0) UTILIZA_PERMISSAO_USUARIO,
       NVL(POSSUI_RECEPCAO_FISICA, 0) POSSUI_RECEPCAO_FISICA
  FROM KORVA_MAT.CATEGORIA_NOTA_ENTRADA
 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA)SQL"),
        {{"CATEGORIA", Campo("SEQUENCIAL_CATEGORIA_ENTRADA")->Value()}});
    // An unknown category leaves categoria_ as it was and skips the supplier test too. If no step
    // in between refuses, VerificaPermissaoCategoria does, because its query finds no row either.
    if (q->IsEmpty())
        return;
    auto inteiro = [&q](const char* nome) { return q->FieldByName(QLatin1String(nome))->AsInteger(); };
    categoria_.existe = true;
    categoria_.devolucao = inteiro("DEVOLUCAO");
    categoria_.imprimeNotaDevolucao = inteiro("IMPRIME_NOTA_DEVOLUCAO");
    categoria_.exigeOrdemCompraAnimais = inteiro("EXIGE_ORDEM_COMPRA_ANIMAIS");
    categoria_.ativa = inteiro("ATIVA");
    categoria_.atualizaEstoqueEntrada = q->FieldByName("ATUALIZA_ESTOQUE_ENTRADA")->AsString();
    categoria_.notaComplemento = inteiro("NOTA_COMPLEMENTO");
    categoria_.solicitaNumeroRecepcao = inteiro("SOLICITA_NUMERO_RECEPCAO");
    categoria_.utilizaPermissaoUsuario = inteiro("UTILIZA_PERMISSAO_USUARIO");
    categoria_.possuiRecepcaoFisica = inteiro("POSSUI_RECEPCAO_FISICA");

    // Returns are exempt from the supplier test. For the rest, the filter on SITUACAO in the query
    // gives a missing and an inactive supplier the same empty result, hence the one message for
    // both.
    if (categoria_.devolucao != 1) {
        const auto fornecedor = korva::sql::Abre(
            QStringLiteral(R"SQL(SELECT FORMA_CALCULO_DIFAL FROM KORVA_MAT.FORNECEDOR
 WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR AND SITUACAO = 'A')SQL"),
            {{"CODIGO_FORNECEDOR", Campo("CODIGO_FORNECEDOR")->Value()}});
        if (fornecedor->IsEmpty()) {
            MessageDlg(QStringLiteral("Fornecedor inexistente ou inativo!"), mtError, {mbOK});
            if (detalhe_.Exibindo())
                detalhe_.FocaParceiro();
            platform::Abort();
        }
        const QString forma = fornecedor->FieldByName("FORMA_CALCULO_DIFAL")->AsString();
        // An empty value in the supplier's record does not overwrite what the header already has.
        if (!forma.isEmpty())
            Campo("FORMA_CALCULO_DIFAL")->SetAsString(forma);
    }
    // This refusal is for new invoices only. VerificaPermissaoCategoria tests ATIVA as well,
    // whatever the state of the record.
    if (categoria_.ativa == 0 && Inserindo())
        Recusa(QStringLiteral("Categoria informada não está ativa!"));
}

void ValidacaoCabecalho::LeDocumentosParaChave()
{
    // The rural property decides first. Its own CNPJ wins; without one, the cattle farmer's
    // CPF_CNPJ is taken when POSSUI_CNPJ is 0 and the CNPJ otherwise; last comes the document of
    // the entity. The left joins keep the property's row when there is no farmer or entity, so the
    // next choice still gets its turn.
    if (!Vazio("ID_PROPRIEDADE_RURAL")) {
        cnpjParceiro_ = korva::sql::Valor(
                            QStringLiteral(R"SQL(SELECT NVL(NVL(PR.CNPJ_PROPRIEDADE,
               CASE WHEN PE.POSSUI_CNPJ = 0 THEN PE.CPF_CNPJ ELSE PE.CNPJ END),
           KORVA.SO_NUMERO(EN.CPF_CNPJ))
  FROM KORVA_PEC.PROPRIEDADE_RURAL PR
  LEFT JOIN KORVA_PEC.PECUARISTA PE ON PE.ID_PECUARISTA = PR.ID_PECUARISTA
  LEFT JOIN KORVA_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = PR.ID_ENTIDADE
 WHERE PR.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL)SQL"),
                            {{"ID_PROPRIEDADE_RURAL", Campo("ID_PROPRIEDADE_RURAL")->Value()}})
                            .toString();
    } else {
        // The supplier's document is used whenever the header has a supplier code; the customer's
        // only when it has none.
        cnpjParceiro_ = Vazio("CODIGO_FORNECEDOR") ? Texto("CGC_CLIENTE") : Texto("CGC_FORNECEDOR");
    }
    // The company is the one selected in the list, not the CODIGO_EMPRESA of the header.
    cnpjEmpresa_ = korva::sql::Valor(QStringLiteral(R"SQL(SELECT KORVA.SO_NUMERO(CGC) FROM KORVA_FIS.EMPRESA
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA)SQL"),
                                 {{"CODIGO_EMPRESA", lista_.EmpresaSelecionada()}})
                       .toString();
}

void ValidacaoCabecalho::VerificaChaveAcesso()
{
    if (!modeloExigeChaveAcesso_) {
        // A model that needs no key must not store one, so whatever the field held is erased.
        Campo("CHAVE_ACESSO_NFE")->Clear();
        return;
    }
    const QString chave = Texto("CHAVE_ACESSO_NFE");
    if (chave.isEmpty()) {
        MessageDlg(QStringLiteral("Para o Modelo de Documento Digitado é Obrigatório Informar a Chave de Acesso!"),
                   mtWarning, {mbOK});
        detalhe_.FocaChaveAcesso();
        platform::Abort();
    }
    // Tested before the key is compared because InteiroDe would throw on such a series further
    // down; here the clerk gets a message and the focus on the field.
    if (!EhInteiro(Texto("SERIE"))) {
        MessageDlg(QStringLiteral("Para Documento Eletrônico é Permitido Apenas Série Numérica, Por Favor Verifique!"),
                   mtWarning, {mbOK});
        detalhe_.FocaSerie();
        platform::Abort();
    }
    const QString uf = Texto("UF_CLIENTE_FORNECEDOR");
    const auto estado = korva::sql::Abre(
        QStringLiteral("SELECT CODIGO_ORGAO_SEFAZ FROM KORVA_MAT.ESTADO WHERE UF = :UF"), {{"UF", uf}});
    // Without the state's row there is no agency code to compare with the key. The refusal also
    // protects the field access below, which needs a row.
    if (estado->IsEmpty())
        Recusa(QStringLiteral("Estado (") + uf
                   + QStringLiteral(") Informado no Cadastro do fornecedor, Não Informado no Cadastro de Estado, "
                                    "Por Favor Verifique o Cadastro!"),
               mtWarning);
    const Field* orgao = estado->FieldByName("CODIGO_ORGAO_SEFAZ");
    // Null and 0 both mean that the state has not been given its code yet.
    if (orgao->IsNull() || orgao->AsInteger() == 0)
        Recusa(QStringLiteral("É Necessário informar o Código do Orgão Sefaz para o Estado ") + uf
                   + QStringLiteral(", Esse Código deve ser informado no Cadastro de estado!"),
               mtWarning);
    // The result is the text of the differences between the key and the header, and empty text
    // means that they agree. The series is known to be numeric by now, but a model code that is
    // not a number still throws EConvertError.
    const QString divergencias =
        ValidaChaveAcesso(chave, orgao->AsInteger(), cnpjParceiro_, Campo("DATA_EMISSAO")->AsDateTime(),
                          InteiroDe(Texto("CODIGO_MODELO_DOCUMENTO")), InteiroDe(Texto("SERIE")),
                          Campo("NOTA_ENTRADA")->AsInteger(), cnpjEmpresa_);
    if (divergencias.isEmpty())
        return;
    MessageDlg(divergencias, mtWarning, {mbOK});
    // Without the detail window on screen the newer register's warning is
    // all; the older one refuses the key whatever is on screen.
    if (detalhe_.Exibindo() || lista_.TelaAntiga()) {
        detalhe_.FocaChaveAcesso();
        platform::Abort();
    }
}

void ValidacaoCabecalho::VerificaNotaComplementandoSiMesma()
{
    // Number and series both have to match for a refusal: 100/1 may complement 100/2, but not
    // 100/1.
    if (Campo("NOTA_COMPLEMENTO")->AsLargeInt() != Campo("NOTA_ENTRADA")->AsLargeInt()
        || Texto("SERIE") != Texto("SERIE_COMPLEMENTO"))
        return;
    RecusaAdvertencia(QStringLiteral("O N° da NF(") + Texto("NOTA_ENTRADA") + u'/' + Texto("SERIE") + u')'
                      + QStringLiteral(" não pode ser igual ao N° da NF Complementar(") + Texto("NOTA_COMPLEMENTO")
                      + u'/' + Texto("SERIE_COMPLEMENTO") + u')');
}

void ValidacaoCabecalho::VerificaEmissaoOrdensCompra()
{
    // The detail can switch this check off.
    if (!detalhe_.ValidarEmissaoCompra())
        return;
    // The comparison is strict, so an order with the very same emission date as the invoice
    // passes.
    const QVariant ordem = korva::sql::Valor(
        QStringLiteral(R"SQL(SELECT 1 FROM KORVA_MAT.V_ORDEM_COMPRA_ENTREGUE
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND DATA_EMISSAO > :DATA_EMISSAO)SQL"),
        {{"SEQUENCIAL_NOTA_ENTRADA", Campo("SEQUENCIAL_NOTA_ENTRADA")->Value()},
         {"DATA_EMISSAO", Campo("DATA_EMISSAO")->Value()}});
    // A valid value means that the query found a row; the 1 it selects has no meaning of its own.
    // Other steps read their SELECT 1 queries in the same way.
    if (ordem.isValid())
        Recusa(QStringLiteral("ATENÇÃO: Há orden(s) de compra(s) com a emissão maior que a emissão da nota !"));
}

void ValidacaoCabecalho::DefineOrigemDevolucao()
{
    // Limited to insertions, so a stored return keeps its origin. "D" is also the value
    // TravaNumeracao looks for: a return whose category prints the return invoice can therefore
    // need the lock, while one marked "M" does not meet that condition.
    if (Inserindo() && categoria_.devolucao == 1)
        Campo("ORIGEM")->SetAsString(categoria_.imprimeNotaDevolucao == 1 ? QStringLiteral("D") : QStringLiteral("M"));
}

void ValidacaoCabecalho::VerificaRecepcaoFisica()
{
    // Only the "EN" flow is checked, and returns are left out.
    if (lista_.FluxoEntrada() != QStringLiteral("EN") || categoria_.devolucao == 1)
        return;
    TRetornoNFOrigem nota;
    nota.codigo_empresa = Campo("CODIGO_EMPRESA")->AsLargeInt();
    nota.sequencial_nota_entrada = Campo("SEQUENCIAL_NOTA_ENTRADA")->AsLargeInt();
    nota.Nota_Entrada = Campo("NOTA_ENTRADA")->AsLargeInt();
    nota.Serie = Texto("SERIE");
    nota.Nota_Complemento = Campo("NOTA_COMPLEMENTO")->AsLargeInt();
    nota.Serie_Complemento = Texto("SERIE_COMPLEMENTO");
    nota.devolucao = categoria_.devolucao;
    nota.cod_cli_for = Campo("CODIGO_FORNECEDOR")->AsLargeInt();
    // A complementary invoice is looked up by its origin: BuscaNFOrigem takes the values filled in
    // above and its result replaces them, so the query below searches with the number, series and
    // partner it returned.
    if (categoria_.notaComplemento == 1)
        nota = BuscaNFOrigem(nota);

    const QVariant recepcao = korva::sql::Valor(
        QStringLiteral(R"SQL(SELECT R.ID_RECEPCAO_PRODUTO FROM KORVA_VEN.RECEPCAO_PRODUTO R
 WHERE R.NUMERO_NOTA_ENTRADA = :NOTA_ENTRADA
   AND R.SERIE = :SERIE
   AND R.ID_ENTIDADE = (SELECT F.ID_ENTIDADE FROM KORVA_MAT.FORNECEDOR F
                         WHERE F.CODIGO_FORNECEDOR = :COD_CLI_FOR))SQL"),
        {{"NOTA_ENTRADA", nota.Nota_Entrada}, {"SERIE", nota.Serie}, {"COD_CLI_FOR", nota.cod_cli_for}});
    const bool encontrada = recepcao.isValid();
    if (categoria_.atualizaEstoqueEntrada == QStringLiteral("S")) {
        if (encontrada && categoria_.solicitaNumeroRecepcao == 1 && Campo("ID_RECEPCAO_PRODUTO")->IsNull())
            Recusa(QStringLiteral("Não existe recepção para esta nota. É necessário recepcionar a mercadoria."));
    } else if (encontrada) {
        Recusa(QStringLiteral("A categoria usada é do tipo \"não atualiza estoque entrada\", porém existe recepção "
                              "para esta nota.")
               + kNovaLinha + QStringLiteral("Não é possível gravar a nota."));
    }
}

void ValidacaoCabecalho::VerificaRecepcaoExigida()
{
    // Has no guard on flow or return, so it also covers invoices that VerificaRecepcaoFisica
    // leaves at its first test.
    if (categoria_.solicitaNumeroRecepcao == 1 && Campo("ID_RECEPCAO_PRODUTO")->IsNull())
        Recusa(QStringLiteral("A categoria usada esta marcada que Solicita Recepção , porém não existe recepção "
                              "para esta nota.")
               + kNovaLinha + QStringLiteral("Informe uma Recepção!"));
}

void ValidacaoCabecalho::VerificaContaContabil()
{
    // The whole step, the detail's own check included, applies only to a unified chart of
    // accounts.
    if (detalhe_.PlanoContasUnificado() != 1)
        return;
    // Read once, so that the detail's check and both queries below work on the same commitment.
    const QVariant empenho = Campo("CODIGO_EMPENHO")->Value();
    detalhe_.VerificaContaContabil(empenho);

    // The account of the commitment, of the invoice's company or of the
    // company it is a branch of.
    const auto conta = korva::sql::Abre(
        QStringLiteral(R"SQL(SELECT C.CODIGO_CONTA_CONTABIL, NVL(C.POSSUI_CENTRO_CUSTO, 0) POSSUI_CENTRO_CUSTO,
       (SELECT COUNT(*) FROM KORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO
         WHERE CO.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) POSSUI_OBJETO_CUSTO
  FROM KORVA_FIS.CONTA_CONTABIL C
 WHERE C.CONTA = :CODIGO_EMPENHO
   AND (C.CODIGO_EMPRESA = :CODIGO_EMPRESA
        OR C.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM KORVA_FIS.FILIAL FI
                                 WHERE FI.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))
 ORDER BY C.CODIGO_CONTA_CONTABIL)SQL"),
        {{"CODIGO_EMPENHO", empenho}, {"CODIGO_EMPRESA", Campo("CODIGO_EMPRESA")->Value()}});
    // Finding no account only skips the cost rules. A commitment that was filled in is then
    // refused by the last query, which needs an account under the same company conditions. If
    // several accounts match, the lowest CODIGO_CONTA_CONTABIL is used.
    if (!conta->IsEmpty()) {
        // POSSUI_OBJETO_CUSTO is a count of links and not a flag. With 0 links no cost object is
        // refused; with 3 the header's object has to be one of those three and active. A header
        // without an object then fails too, since null matches no row.
        if (conta->FieldByName("POSSUI_OBJETO_CUSTO")->AsInteger() >= 1) {
            const QVariant permitido = korva::sql::Valor(
                QStringLiteral(R"SQL(SELECT 1 FROM KORVA_GER.OBJETO_CUSTO O
  JOIN KORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO
    ON CO.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO
 WHERE O.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO
   AND O.ATIVO = 1
   AND CO.CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL)SQL"),
                {{"CODIGO_OBJETO_CUSTO", Campo("CODIGO_OBJETO_CUSTO")->Value()},
                 {"CODIGO_CONTA_CONTABIL", conta->FieldByName("CODIGO_CONTA_CONTABIL")->Value()}});
            if (!permitido.isValid())
                Recusa(QStringLiteral("Objeto de Custo não permitido para esta Conta Contábil! "
                                      "Verificar Tabela de Rateio! "));
        }
        // An account without a cost centre keeps no cost object. This has to follow the test
        // above: clearing first would leave that test a null object, which it refuses.
        if (conta->FieldByName("POSSUI_CENTRO_CUSTO")->AsInteger() == 0
            && !Campo("CODIGO_OBJETO_CUSTO")->IsNull())
            Campo("CODIGO_OBJETO_CUSTO")->Clear();
    }
    // The commitment is optional; only one that was filled in has to be valid.
    if (empenho.isValid() && !empenho.toString().isEmpty()) {
        // Commitment and account are tied by their codes. POSSUI_FILHOS = 0 lets through only
        // accounts at the end of the tree, so one with accounts below it is refused.
        const QVariant valido = korva::sql::Valor(
            QStringLiteral(R"SQL(SELECT 1 FROM KORVA_GER.EMPENHO E
  JOIN KORVA_FIS.CONTA_CONTABIL C ON C.CONTA = E.CODIGO_EMPENHO
 WHERE E.CODIGO_EMPENHO = :CODIGO_EMPENHO
   AND E.ATIVO = 1
   AND E.TIPO_EMPENHO_FINANCEIRO = 1
   AND (C.CODIGO_EMPRESA = :CODIGO_EMPRESA
        OR C.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM KORVA_FIS.FILIAL FI
                                 WHERE FI.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))
   AND PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0)SQL"),
            {{"CODIGO_EMPENHO", empenho}, {"CODIGO_EMPRESA", Campo("CODIGO_EMPRESA")->Value()}});
        if (!valido.isValid())
            Recusa(QStringLiteral("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo "
                                  "Financeiro! É necessário configurá-la no cadastro de Plano de Contas! "));
    }
}

void ValidacaoCabecalho::VerificaOrigemDevolucaoComplementar()
{
    // Both flags are needed: a plain return or a plain complement leaves here.
    if (categoria_.notaComplemento != 1 || categoria_.devolucao != 1)
        return;
    // The stored invoice may carry its partner as customer or as supplier. NVL takes the customer
    // first, and the result is compared with the header's customer.
    const QVariant origem = korva::sql::Valor(
        QStringLiteral(R"SQL(SELECT SEQUENCIAL_NOTA_ENTRADA FROM KORVA_MAT.NOTA_ENTRADA
 WHERE NOTA_ENTRADA = :NOTA_COMPLEMENTO
   AND SERIE = :SERIE_COMPLEMENTO
   AND NVL(CODIGO_CLIENTE, CODIGO_FORNECEDOR) = :CODIGO_CLIENTE)SQL"),
        {{"NOTA_COMPLEMENTO", Campo("NOTA_COMPLEMENTO")->Value()},
         {"SERIE_COMPLEMENTO", Texto("SERIE_COMPLEMENTO")},
         {"CODIGO_CLIENTE", Campo("CODIGO_CLIENTE")->Value()}});
    // True only when this save turns the situation into "F". An invoice that was "F" before, or
    // that stays open, gives false.
    const bool fechando = Texto("SITUACAO") == QStringLiteral("F")
                          && Campo("SITUACAO")->OldValue().toString() != QStringLiteral("F");
    // A missing origin is tolerated until the invoice is closed, so an open one can be saved
    // before its origin is registered.
    if (origem.isValid() || !fechando)
        return;
    RecusaAdvertencia(QStringLiteral("A categoria Informada (") + Texto("NOME_CATEGORIA")
                      + QStringLiteral(") é do tipo \"Nota de Complemento\" e necessita da NF de Origem. ") + kNovaLinha
                      + QStringLiteral("A NF informada (") + Texto("NOTA_COMPLEMENTO") + u'-' + Texto("SERIE_COMPLEMENTO")
                      + QStringLiteral(") não existe."));
}

// Shared by TravaNumeracao and NumeraNotaPropria, so in the older register the lock and the
// drawing of the number follow the same condition.
bool ValidacaoCabecalho::NumeradaPelaGravacao() const
{
    return Inserindo() && Campo("IMPRIME_NOTA")->AsInteger() == 1;
}

void ValidacaoCabecalho::TravaNumeracao()
{
    // The conditions have to hold together. An edit of a stored invoice, for example, gives false
    // even with NF-e in use and origin "D", because its number is not drawn again.
    const bool nfeEmProducao = lista_.UtilizaNfe() == 1 && lista_.TipoAmbiente() == 1
                               && Texto("ORIGEM") == QStringLiteral("D") && Inserindo();
    // The older register draws every number it gives under the lock, so two
    // clerks saving at once never share one.
    if (!nfeEmProducao && !(lista_.TelaAntiga() && NumeradaPelaGravacao()))
        return;
    // Taken from the header's dataset, so the lock is held on the database that the header is
    // posted to.
    platform::db::Database& banco = *N.GetDatabase();
    // The lock lasts until the save commits or rolls back: a post outside a
    // save opens the transaction that the save then ends.
    if (!banco.InTransaction())
        transacaoDoPost_.emplace(banco);
    // A second save that reaches this statement waits until the first transaction ends, and then
    // sees the number already stored. Exclusive mode still lets others read the tables.
    banco.Execute(QStringLiteral("LOCK TABLE KORVA_MAT.NOTA_SAIDA, KORVA_MAT.NOTA_ENTRADA IN EXCLUSIVE MODE"));
}

void ValidacaoCabecalho::VerificaNfeCancelada()
{
    const QVariant situacaoNfe = korva::sql::Valor(
        QStringLiteral(R"SQL(SELECT NF.SITUACAO FROM KORVA_MAT.NOTA_ENTRADA NE
  JOIN KORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NE.ID_NOTA_FISCAL
 WHERE NE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)SQL"),
        {{"SEQUENCIAL_NOTA_ENTRADA", Campo("SEQUENCIAL_NOTA_ENTRADA")->Value()}});
    // "D" stands in when the invoice has no linked NF-e. For this step it only has to differ from
    // "C".
    const QString situacao = situacaoNfe.isValid() ? situacaoNfe.toString() : QStringLiteral("D");
    // A cancelled NF-e overrides whatever situation the header was being saved with, without a
    // message.
    if (situacao == QStringLiteral("C") && Texto("SITUACAO") != QStringLiteral("C"))
        Campo("SITUACAO")->SetAsString(QStringLiteral("C"));
}

void ValidacaoCabecalho::NumeraNotaPropria()
{
    // Edited invoices and those with IMPRIME_NOTA other than 1 keep the number they have.
    if (!NumeradaPelaGravacao())
        return;
    // A return the company numbers itself without NF-e (its number shown by
    // the category as the greatest + 1 of its species and series) is
    // numbered again here, under the lock, in the series it is stored in.
    if (lista_.TelaAntiga() && categoria_.devolucao == 1 && lista_.UtilizaNfe() != 1
        && korva::sql::Valor(QStringLiteral("SELECT CONTROLA_NUMERACAO_NOTA FROM KORVA_VEN.PARAMETROS "
                                            "WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                             {{"CODIGO_EMPRESA", Campo("CODIGO_EMPRESA")->Value()}})
                   .toInt()
               == 1) {
        Campo("NOTA_ENTRADA")->SetValue(
            ProximoNumeroProprio(Campo("CODIGO_EMPRESA")->Value(), Campo("ESPECIE")->Value(), Campo("SERIE")->Value()));
        // Leaves before the general numbering below, which would replace the number just set.
        return;
    }
    // The order of the tests matters: a return gives "DS" even when the rural producer flag is 1.
    // Only an invoice that is not a return can get "NEP", and "NE" is what remains.
    const QString tipo = categoria_.devolucao == 1          ? QStringLiteral("DS")
                         : detalhe_.NFEProdutorRural() == 1 ? QStringLiteral("NEP")
                                                            : QStringLiteral("NE");
    const QVariant numero = korva::sql::Valor(
        QStringLiteral("SELECT KORVA_MAT.GERAR_NUMERO_NFE(CAST(:CODIGO_EMPRESA AS NUMERIC), CAST(:TIPO_NOTA AS VARCHAR)) NUMERO"),
        {{"CODIGO_EMPRESA", Campo("CODIGO_EMPRESA")->Value()}, {"TIPO_NOTA", tipo}});
    // Replaces any number the header held. VerificaDataRecepcao runs later and so searches with
    // this new number.
    Campo("NOTA_ENTRADA")->SetValue(numero);
}

void ValidacaoCabecalho::VerificaOrdensCompraAnimais()
{
    // The detail is asked only as far as needed: ValidaOrdemCompraAnimais is called last, when the
    // category demands an order and none is present.
    if (categoria_.exigeOrdemCompraAnimais == 1 && detalhe_.SemOrdensCompraAnimais()
        && detalhe_.ValidaOrdemCompraAnimais())
        Recusa(QStringLiteral("A Categoria informada exige que seja informada ao menos uma ordem de compra de animais!!"));
}

void ValidacaoCabecalho::VerificaTotalNegativo()
{
    // A total of exactly zero is accepted.
    if (Campo("VALOR_TOTAL")->AsDecimal() < 0)
        Recusa(QStringLiteral("O valor total não pode ser negativo! Por favor, verifique se já foi informado o valor "
                              "total dos Produtos ou dos Serviços ou se o valor do desconto não está deixando o total "
                              "da nota com valor Negativo!"),
               mtWarning);
}

void ValidacaoCabecalho::VerificaTimbrado()
{
    // Applies to one country code. An empty or non-numeric code converts to 0 and skips the step,
    // as does a header without the number.
    if (lista_.CodigoPaisEmpresa().toInt() != 5860 || Campo("NUMERO_TIMBRADO")->IsNull())
        return;
    // The number may belong to the header's supplier or to a supplier that shares its entity with
    // the header's customer, which covers invoices that carry only a customer. The order by
    // DATA_VALIDADE puts the earliest validity first.
    const auto timbrado = korva::sql::Abre(
        QStringLiteral(R"SQL(SELECT T.ID_CONTROLE_TIMBRADO, T.DATA_VALIDADE
  FROM KORVA_FIS.CONTROLE_TIMBRADO T
 WHERE T.NUMERO_TIMBRADO = :NUMERO_TIMBRADO
   AND (T.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
        OR T.CODIGO_FORNECEDOR IN (SELECT F.CODIGO_FORNECEDOR
                                     FROM KORVA_MAT.FORNECEDOR F
                                     JOIN KORVA_FIN.CLIENTE C ON C.ID_ENTIDADE = F.ID_ENTIDADE
                                    WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE))
 ORDER BY T.DATA_VALIDADE)SQL"),
        {{"NUMERO_TIMBRADO", Texto("NUMERO_TIMBRADO")},
         {"CODIGO_FORNECEDOR", Campo("CODIGO_FORNECEDOR")->Value()},
         {"CODIGO_CLIENTE", Campo("CODIGO_CLIENTE")->Value()}});
    if (timbrado->IsEmpty())
        Recusa(QStringLiteral("Número Timbrado inválido ou não cadastrado! Por favor, verifique!"));
    // Identifier and validity come from the same first row, so the two columns always describe one
    // record of the control table.
    Campo("ID_CONTROLE_TIMBRADO")->SetValue(timbrado->FieldByName("ID_CONTROLE_TIMBRADO")->Value());
    Campo("DATA_VALIDADE")->SetValue(timbrado->FieldByName("DATA_VALIDADE")->Value());
}

void ValidacaoCabecalho::VerificaContratoDespesa()
{
    // Contract and due date both have to be present, since without either there is no instalment
    // to compare with.
    if (detalhe_.ContratoDespesa() != 1 || Campo("ID_CONTRATO")->IsNull() || Campo("VENCIMENTO_PARCELA")->IsNull())
        return;
    // Entry on the due date itself is accepted; only a due date before the entry is refused.
    if (Campo("VENCIMENTO_PARCELA")->AsDateTime() < Campo("DATA_ENTRADA")->AsDateTime())
        Recusa(QStringLiteral("Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da "
                              "parcela do título do contrato!"));
}

void ValidacaoCabecalho::VerificaPermissaoCategoria()
{
    // A row comes back only for an existing, active category that is open to everybody or lists
    // this user. A null UTILIZA_PERMISSAO_USUARIO counts as open. Only the stored name is put in
    // upper case, so KORVA.USUARIO() is relied on to return upper case already.
    const QVariant permitida = korva::sql::Valor(
        QStringLiteral(R"SQL(SELECT 1 FROM KORVA_MAT.CATEGORIA_NOTA_ENTRADA C
 WHERE C.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA
   AND C.ATIVA = 1
   AND (NVL(C.UTILIZA_PERMISSAO_USUARIO, 0) = 0
        OR EXISTS (SELECT 1 FROM KORVA_MAT.CATEGORIA_ENTRADA_USUARIO U
                    WHERE U.SEQUENCIAL_CATEGORIA_ENTRADA = C.SEQUENCIAL_CATEGORIA_ENTRADA
                      AND UPPER(U.USUARIO) = KORVA.USUARIO())))SQL"),
        {{"CATEGORIA", Campo("SEQUENCIAL_CATEGORIA_ENTRADA")->Value()}});
    // One message serves every reason for an empty result: unknown category, inactive category or
    // user not listed.
    if (!permitida.isValid())
        Recusa(QStringLiteral("Usuário não possui permissão para a Categoria escolhida! Por favor, verifique!"));
}

void ValidacaoCabecalho::VerificaDataRecepcao()
{
    // Depends on the category's POSSUI_RECEPCAO_FISICA and not on the flow that
    // VerificaRecepcaoFisica tests.
    if (detalhe_.NotaFechada() || categoria_.possuiRecepcaoFisica != 1)
        return;
    const auto recepcao = korva::sql::Abre(
        QStringLiteral(R"SQL(SELECT R.ID_RECEPCAO_PRODUTO, R.DATA_RECEPCAO
  FROM KORVA_VEN.RECEPCAO_PRODUTO R
  JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE
 WHERE R.TIPO_DOCUMENTO = 'N'
   AND R.NUMERO_NOTA_ENTRADA = :NOTA_ENTRADA
   AND R.SERIE = :SERIE
   AND R.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND E.CODIGO_ENTIDADE = :CODIGO_FORNECEDOR
 ORDER BY R.ID_RECEPCAO_PRODUTO)SQL"),
        {{"NOTA_ENTRADA", Campo("NOTA_ENTRADA")->Value()},
         {"SERIE", Texto("SERIE")},
         {"CODIGO_EMPRESA", Campo("CODIGO_EMPRESA")->Value()},
         {"CODIGO_FORNECEDOR", Campo("CODIGO_FORNECEDOR")->Value()}});
    // A missing reception is no error in this step. When there are several, the one with the
    // lowest identifier is used.
    if (recepcao->IsEmpty())
        return;
    // The time is dropped, so goods received at 14:30 match an entry date of the same day.
    const QDate dataRecepcao = recepcao->FieldByName("DATA_RECEPCAO")->AsDateTime().date();
    if (Campo("DATA_ENTRADA")->AsDateTime().date() == dataRecepcao)
        return;
    const QString identificacao = QStringLiteral("Recepção Física no. ")
                                  + recepcao->FieldByName("ID_RECEPCAO_PRODUTO")->AsString()
                                  + QStringLiteral(" feita na data: ") + DateToStr(dataRecepcao);
    // Comes before the question below because changing the entry date would not cure it. Received
    // on the 10th and issued on the 12th is refused; issued on the 8th and entered on the 12th
    // leads to the question, and Yes moves the entry to the 10th.
    if (Campo("DATA_EMISSAO")->AsDateTime().date() > dataRecepcao)
        Recusa(QStringLiteral("Atenção! Existem problemas com a Data Emissão e Entrada da Nota. A Data Emissão da Nota "
                              "está maior que a Data da Recepção Física das mercadorias! ")
                   + identificacao + QStringLiteral("! Verifique!"),
               mtWarning);
    if (MessageDlg(QStringLiteral("Atenção! A Data Entrada da Nota está diferente da Data da Recepção Física das "
                                  "mercadorias! ")
                       + identificacao + QStringLiteral("! Deseja atualizar a Data Entrada da Nota? (S/N)"),
                   mtInformation, mbYesNo)
        != mrYes)
        platform::Abort();
    // Takes the field's own value and not dataRecepcao, so a time stored with the reception is
    // kept.
    Campo("DATA_ENTRADA")->SetValue(recepcao->FieldByName("DATA_RECEPCAO")->Value());
}

void ValidacaoCabecalho::VerificaMunicipiosFrete()
{
    if (detalhe_.NotaFechada())
        return;
    const QString modelo = Texto("CODIGO_MODELO_DOCUMENTO");
    // The codes are compared as text, so the match has to be exact, without blanks or leading
    // zeros.
    if (modelo != QStringLiteral("57") && modelo != QStringLiteral("63") && modelo != QStringLiteral("67"))
        return;
    // The old value decides, so an open invoice being closed by this very save is still checked,
    // while one that was already closed is not.
    const bool editandoAberta = N.State() == DataSetState::Edit
                                && Campo("SITUACAO")->OldValue().toString() != QStringLiteral("F");
    if (!Inserindo() && !editandoAberta)
        return;
    // Origin is tested before destination, and the first one missing ends the save, so a header
    // lacking both gets only the message about the origin.
    if (Campo("ORIGEM_FRETE")->IsNull())
        Recusa(QStringLiteral("Atenção! Para os Modelos Documento 57, 63 e 67 é obrigatório informar o campo Município "
                              "Origem. Por favor, verifique!"));
    if (Campo("DESTINO_FRETE")->IsNull())
        Recusa(QStringLiteral("Atenção! Para os Modelos Documento 57, 63 e 67 é obrigatório informar o campo Município "
                              "Destino. Por favor, verifique!"));
}

}  // namespace korva::nota_entrada
