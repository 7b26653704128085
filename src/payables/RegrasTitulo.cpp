/*
 * Drives a payable title's row through its life by means of five dataset events, bound in the
 * constructor and released in the destructor. An insert fills in defaults and, while an invoice
 * window is registered, lays that invoice's values over them. A post derives several columns again
 * from the database and runs its checks in a fixed order, the first failure ending the step
 * through Abort. Focus and locks in the detail window go through Detalhe(), which falls back to a
 * do-nothing object. The registered invoice window is one pointer shared by the whole module, so
 * it has to be set before the insert that should see it.
 */
#include "src/payables/RegrasTitulo.h"

#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/VerificacoesFiscais.h"
#include "src/payables/RegrasCamposTitulo.h"
#include "src/records/payables/RegrasTituloPagar.h"
#include "src/records/payables/TituloPagar.h"

namespace korva::titulo_pagar {

using platform::db::DataSet;
using platform::db::DataSetState;
using platform::db::Field;

namespace {

// Callers dereference the result straight away, so each name passed here has to be a column of the
// dataset in use.
Field* Campo(const DataSet& T, const char* nome) { return T.FieldByName(QLatin1String(nome)); }

// Null and text made only of spaces both count as empty.
bool Vazio(const Field* campo) { return campo->IsNull() || campo->AsString().trimmed().isEmpty(); }

// Shows the message first and then aborts, so control never returns to the caller. That is why the
// checks below need neither a return nor an else after calling it, and why anything else to be
// done on a refusal has to come before the call.
[[noreturn]] void Recusa(const QString& texto, platform::ui::MsgDlgType tipo)
{
    platform::ui::MessageDlg(texto, tipo, {platform::ui::mbOK});
    platform::Abort();
}

// Formats whichever date it is given, for instance 05/03/2024; it does not read the clock.
QString Hoje(const QDate& data) { return data.toString(QStringLiteral("dd/MM/yyyy")); }

// Serves both CODIGO_EMPRESA and CODIGO_EMPRESA_LOCAL, since both codes point into the same
// company table.
QVariant RazaoSocialEmpresa(const QVariant& codigo)
{
    return RetornaValorCampo(QStringLiteral("KORVA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                             QStringLiteral("CODIGO_EMPRESA"), {}, codigo);
}

// The species granted to the user, preferring "DUP", then "TIT".
void EspeciePadrao(DataSet& T)
{
    // The CASE ranks DUP 0, TIT 1 and the rest 2, and equal ranks fall back to code order. A user
    // granted TIT and AB gets TIT; one granted only CH and AB gets AB.
    const auto especie = sql::Abre(QStringLiteral(R"SQL(SELECT /*PRG #4043*/ e.sequencial_especie_titulo, e.codigo_especie,
       e.descricao
  FROM korva_fin.especie_titulo e
  JOIN korva_fin.especie_titulo_usuario u ON u.id_especie_titulo = e.sequencial_especie_titulo
 WHERE u.usuario = upper(trim(:usuario))
 ORDER BY CASE e.codigo_especie WHEN 'DUP' THEN 0 WHEN 'TIT' THEN 1 ELSE 2 END, e.codigo_especie
 LIMIT 1)SQL"),
                                   {{"usuario", RetornaUsuario()}});
    // Key 0 with code and description cleared stands for a user without a granted species. The row
    // can still be filled in, because the grant is tested again at the post.
    if (especie->IsEmpty()) {
        Campo(T, "SEQUENCIAL_ESPECIE_TITULO")->SetAsInteger(0);
        Campo(T, "CODIGO_ESPECIE")->Clear();
        Campo(T, "DESCRICAO_ESPECIE_TITULO")->Clear();
        return;
    }
    Campo(T, "SEQUENCIAL_ESPECIE_TITULO")->SetValue(especie->Fields(0)->Value());
    Campo(T, "CODIGO_ESPECIE")->SetValue(especie->Fields(1)->Value());
    Campo(T, "DESCRICAO_ESPECIE_TITULO")->SetValue(especie->Fields(2)->Value());
}

// The species of the invoice's entry category, else the company's default,
// else the one whose code is the invoice's species. The code goes with the key: the store derives the
// key from the code again.
void EspecieDaNota(DataSet& T, const NotaDoTitulo& nota)
{
    // The branches carry the ranks 1, 2 and 3, and the first one to yield a row wins. The inner
    // joins make a category or company without a species yield nothing, so the search moves on to
    // the next rank by itself.
    const auto especie = sql::Abre(QStringLiteral(R"SQL(SELECT e.sequencial_especie_titulo, e.codigo_especie, e.descricao, 1 AS ordem
  FROM korva_mat.categoria_nota_entrada c
  JOIN korva_fin.especie_titulo e ON e.sequencial_especie_titulo = c.sequencial_especie_titulo
 WHERE c.sequencial_categoria_entrada = :categoria
UNION ALL
SELECT e.sequencial_especie_titulo, e.codigo_especie, e.descricao, 2
  FROM korva_mat.parametro_materiais p
  JOIN korva_fin.especie_titulo e ON e.sequencial_especie_titulo = p.sequencial_especie_default
 WHERE p.codigo_empresa = :empresa
UNION ALL
SELECT e.sequencial_especie_titulo, e.codigo_especie, e.descricao, 3
  FROM korva_fin.especie_titulo e
 WHERE e.codigo_especie = :especie
 ORDER BY ordem
 LIMIT 1)SQL"),
                                   {{"categoria", nota.sequencialCategoriaEntrada},
                                    {"empresa", nota.codigoEmpresa},
                                    {"especie", nota.especie}});
    // With no match in the three sources the row keeps the species EspeciePadrao chose, since
    // AfterInsert calls that one first.
    if (especie->IsEmpty())
        return;
    Campo(T, "SEQUENCIAL_ESPECIE_TITULO")->SetValue(especie->Fields(0)->Value());
    Campo(T, "CODIGO_ESPECIE")->SetValue(especie->Fields(1)->Value());
    Campo(T, "DESCRICAO_ESPECIE_TITULO")->SetValue(especie->Fields(2)->Value());
}

}  // namespace

namespace {
// Borrowed, not owned: nothing here deletes the window. It has to be cleared before the window is
// destroyed, or NotaEmInclusao would call through a dangling pointer.
JanelaNotaEntrada* janelaNota = nullptr;
}  // namespace

JanelaNotaEntrada* JanelaNotaAberta() { return janelaNota; }

// Replaces whatever was registered before. There is no stack: after a second window registers and
// then passes nullptr, no window is registered, not even the first.
void RegistraJanelaNota(JanelaNotaEntrada* janela) { janelaNota = janela; }

// Asks the window at the moment of the call, so an insert sees the invoice as it stands then. It
// is virtual, so a list window can supply the invoice in its own way.
std::optional<NotaDoTitulo> ContextoLista::NotaEmInclusao() const
{
    if (const JanelaNotaEntrada* janela = JanelaNotaAberta())
        return janela->Nota();
    return std::nullopt;
}

// Queries the parameter on each call, so a changed value takes effect without reopening the
// window. Zero, whether stored or standing for a missing row, switches the issue-date rule off,
// because habilitarDataEmissao then returns false.
int RetornaDiasEmissaoAvulso()
{
    const QVariant dias = sql::Valor(
        QStringLiteral("SELECT valor_n FROM korva_fis.parametro_contabil WHERE nome = 'p$dias_emissao_titulo_avulso'"));
    return dias.isValid() ? dias.toInt() : 0;
}

// The handlers capture this object and the query keeps a pointer to its update object, so it must
// stay at one address while bound, which is why the class cannot be copied. The query and the list
// context are held by reference and have to outlive it. Handlers already set on the query are
// replaced, not chained.
TRegrasTitulo::TRegrasTitulo(platform::db::Query& Q_TituloPagar, const ContextoLista& Lista)
    : Q_TituloPagar(Q_TituloPagar), lista_(Lista)
{
    registros::pagar::PreparaAtualizacaoTitulo(Upd_TituloPagar, QStringLiteral("PRG #4043"));
    Q_TituloPagar.UpdateObject = &Upd_TituloPagar;
    Q_TituloPagar.SetCachedUpdates(true);
    Q_TituloPagar.AfterInsert = [this](DataSet& d) { AfterInsert(d); };
    Q_TituloPagar.BeforePost = [this](DataSet& d) { BeforePost(d); };
    Q_TituloPagar.AfterPost = [this](DataSet& d) { AfterPost(d); };
    Q_TituloPagar.AfterEdit = [this](DataSet& d) { AfterEdit(d); };
    Q_TituloPagar.BeforeDelete = [this](DataSet& d) { BeforeDelete(d); };
}

// The events are cleared because they would otherwise call into a destroyed object. The update
// object is detached only if it is still this one, so a replacement attached in the meantime stays
// in place.
TRegrasTitulo::~TRegrasTitulo()
{
    if (Q_TituloPagar.UpdateObject == &Upd_TituloPagar)
        Q_TituloPagar.UpdateObject = nullptr;
    Q_TituloPagar.AfterInsert = nullptr;
    Q_TituloPagar.BeforePost = nullptr;
    Q_TituloPagar.AfterPost = nullptr;
    Q_TituloPagar.AfterEdit = nullptr;
    Q_TituloPagar.BeforeDelete = nullptr;
}

// The fallback's methods do nothing and report no cost distribution, so callers need no null test,
// and without a detail window BeforePost skips the due-date limit. It is mutable because this
// const method hands out a non-const reference.
DetalheTitulo& TRegrasTitulo::Detalhe() const { return detalhe_ ? *detalhe_ : semDetalhe_; }

// Fills the row in layers: key and companies, then fixed values and species, and the invoice last.
// The invoice block overwrites ORIGEM, VALOR and the species set before it, so moving it up would
// let the defaults wipe its values.
void TRegrasTitulo::AfterInsert(DataSet& T)
{
    // The key is drawn at the insert, not at the post, so BeforePost can already use it as a query
    // parameter. An abandoned row leaves a gap in the numbering.
    Campo(T, "SEQUENCIAL_TITULO_PAGAR")
        ->SetAsInteger(RetornaSequencial(QStringLiteral("KORVA_FIN.SQ_TITULO_PAGAR")));

    // The company box may give an invalid value or 0 for all companies, but a title belongs to one
    // company. With 0 in the box and 3 as the current company, the title gets 3.
    const QVariant empresaAtual = RetornaEmpresa();
    QVariant empresa = lista_.EmpresaSelecionada();
    if (!empresa.isValid() || empresa.toDouble() == 0)
        empresa = empresaAtual;
    Campo(T, "CODIGO_EMPRESA")->SetValue(empresa);
    Campo(T, "RAZAO_SOCIAL_EMPRESA")->SetValue(RazaoSocialEmpresa(empresa));

    // This lookup goes by the current company, not by the one chosen in the box. Without a valid
    // result the current company itself becomes the place of collection.
    QVariant local = RetornaValorCampo(QStringLiteral("KORVA_FIN.PARAMETROS"),
                                       QStringLiteral("CODIGO_EMPRESA_LOCAL_TIT_PAGAR"),
                                       QStringLiteral("CODIGO_EMPRESA"), {}, empresaAtual);
    if (!local.isValid())
        local = empresaAtual;
    Campo(T, "CODIGO_EMPRESA_LOCAL")->SetValue(local);
    Campo(T, "RAZAO_SOCIAL_LOCAL")->SetValue(RazaoSocialEmpresa(local));

    Campo(T, "CODIGO_USUARIO")->SetAsInteger(RetornaCodigoUsuario());
    // D is the origin habilitarDataEmissao looks for. The invoice block below changes it to M,
    // which keeps titles made from an invoice out of the issue-date window.
    Campo(T, "ORIGEM")->SetAsString(QStringLiteral("D"));
    Campo(T, "USUARIO_CRIACAO")->SetAsString(RetornaUsuario());
    Campo(T, "MODALIDADE_PAGAMENTO")->SetAsString(QStringLiteral("00"));

    // The amounts start at zero instead of null. DESCONTO at zero also keeps BeforePost from
    // asking for a discount limit date.
    for (const char* nome : {"VALOR", "VALOR_PAGO", "VALOR_LIQUIDO", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA",
                             "MORA_DIARIA", "JUROS_MULTA", "JUROS_MORA", "DESCONTO_DIARIO", "VALOR_JUROS",
                             "VALOR_CARTEIRA", "TAXA_BOLETO", "VALOR_FECHAMENTO_CAMBIO"})
        Campo(T, nome)->SetAsInteger(0);
    // Both columns express one choice: P goes with "%". BeforePost derives the letter again from
    // DESC_TIPO_DESCONTO, so a change made only to TIPO_DESCONTO does not last.
    Campo(T, "TIPO_DESCONTO")->SetAsString(QStringLiteral("P"));
    Campo(T, "DESC_TIPO_DESCONTO")->SetAsString(QStringLiteral("%"));

    EspeciePadrao(T);

    const QVariant indice = RetornaValorCampo(QStringLiteral("KORVA_FIS.EMPRESA"), QStringLiteral("CODIGO_INDICE"),
                                              QStringLiteral("CODIGO_EMPRESA"), {}, empresa);
    Campo(T, "CODIGO_INDICE")->SetValue(indice);
    Campo(T, "DESCRICAO_INDICE")
        ->SetValue(RetornaValorCampo(QStringLiteral("KORVA_FIN.INDICE"), QStringLiteral("DESCRICAO"),
                                     QStringLiteral("CODIGO_INDICE"), {}, indice));
    for (const char* nome : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO"})
        Campo(T, nome)->DisplayFormat = Campo(T, "VALOR")->DisplayFormat;

    if (const auto nota = lista_.NotaEmInclusao()) {
        Campo(T, "SEQUENCIAL_NOTA_ENTRADA")->SetValue(nota->sequencialNotaEntrada);
        Campo(T, "CODIGO_EMPRESA")->SetValue(nota->codigoEmpresa);
        // Only one of the two codes is filled: the customer's is used when the invoice has no
        // valid supplier code.
        if (nota->codigoFornecedor.isValid())
            Campo(T, "CODIGO_FORNECEDOR")->SetValue(nota->codigoFornecedor);
        else
            Campo(T, "CODIGO_CLIENTE")->SetValue(nota->codigoCliente);
        Campo(T, "ORIGEM")->SetAsString(QStringLiteral("M"));
        Campo(T, "VALOR")->SetValue(nota->valorTotal);
        Campo(T, "NUMERO_TITULO")->SetAsString(nota->numeroNota);
        // Passing through a number drops leading zeros, so "000123" becomes "123"; text that is no
        // whole number gives "0".
        Campo(T, "NUMERO_TITULO_BANCO")->SetAsString(QString::number(nota->numeroNota.toLongLong()));
        EspecieDaNota(T, *nota);
        // Needed for a customer's invoice too, because BeforePost refuses a row in which this name
        // is null.
        Campo(T, "RAZAO_SOCIAL_FORNECEDOR")->SetAsString(nota->razaoSocialFornecedor);
    }

    // ValidaDataEmissao reads the same clock, so a date left untouched passes however short the
    // window is, as long as the day has not changed.
    Campo(T, "DATA_EMISSAO")->SetAsDateTime(QDateTime(platform::Clock::Today(), QTime(0, 0)));
}

// Mixes derived columns with checks, and their order counts: the species key is found from its
// code before the grant check uses it. The first failing check aborts the post, so the user sees
// one message per attempt.
void TRegrasTitulo::BeforePost(DataSet& T)
{
    using platform::ui::mtError;
    using platform::ui::mtInformation;
    using platform::ui::mtWarning;

    if (Campo(T, "MODALIDADE_PAGAMENTO")->IsNull())
        Campo(T, "MODALIDADE_PAGAMENTO")->SetAsString(QStringLiteral("00"));

    // This name is the test that the supplier exists. The later lookup by code only looks for
    // inactive states and lets a code without a record pass.
    if (Campo(T, "RAZAO_SOCIAL_FORNECEDOR")->IsNull())
        Recusa(QStringLiteral("Fornecedor inexistente ou inativo!"), mtError);

    const QVariant chave = Campo(T, "SEQUENCIAL_TITULO_PAGAR")->Value();
    // The key follows the code, whatever it held before, so the grant check further down tests the
    // species that the code names.
    Campo(T, "SEQUENCIAL_ESPECIE_TITULO")
        ->SetValue(sql::Valor(QStringLiteral("SELECT sequencial_especie_titulo FROM korva_fin.especie_titulo "
                                             "WHERE codigo_especie = :codigo_especie"),
                              {{"codigo_especie", Campo(T, "CODIGO_ESPECIE")->AsString()}}));
    Campo(T, "FAVORECIDO")
        ->SetValue(sql::Valor(QStringLiteral("SELECT substr(korva_fin.descricao_titulo(:chave), 1, 40)"),
                              {{"chave", chave}}));

    const QString origem = Campo(T, "ORIGEM")->AsString();
    const QVariant empresa = Campo(T, "CODIGO_EMPRESA")->Value();
    // For origin C the DOCUMENTO column holds an enrolment number, which leads through its series
    // and course to the company.
    if (origem == QLatin1String("C")) {
        // An enrolment that is no whole number belongs to no company.
        bool inteiro = false;
        const qlonglong matricula = Campo(T, "DOCUMENTO")->AsString().trimmed().toLongLong(&inteiro);
        // The conversion is tested first because a failed one yields 0, which would otherwise be
        // looked up as an enrolment.
        if (!inteiro
            || !sql::Existe(QStringLiteral(R"SQL(SELECT 1
  FROM korva_acad.matricula m
  JOIN korva_acad.serie s ON s.id_serie = m.id_serie
  JOIN korva_acad.curso c ON c.id_curso = s.id_curso
 WHERE c.codigo_empresa = :empresa AND m.id_matricula = :matricula)SQL"),
                            {{"empresa", empresa}, {"matricula", matricula}}))
            Recusa(QStringLiteral("A matrícula informada não pertence a mesma empresa do título!"), mtError);
    }

    // The limit applies only where the detail window reports a cost distribution, and it belongs
    // to the place of collection, not to the title's company.
    if (Detalhe().TemDistribuicaoCusto()) {
        const QVariant limite = RetornaValorCampo(QStringLiteral("KORVA_FIN.PARAMETROS"),
                                                  QStringLiteral("DIAS_VENCIMENTO_FUTURO_PAGAR"),
                                                  QStringLiteral("CODIGO_EMPRESA"), {},
                                                  Campo(T, "CODIGO_EMPRESA_LOCAL")->Value());
        const QDate emissao = Campo(T, "DATA_EMISSAO")->AsDateTime().date();
        const QDate vencimento = Campo(T, "DATA_VENCIMENTO")->AsDateTime().date();
        // A limit of 0 or none switches the check off, and a missing date passes. The limit day
        // itself is allowed: with 30 days, a title issued on 1 March may fall due on 31 March but
        // not on 1 April.
        if (limite.toInt() > 0 && emissao.isValid() && vencimento.isValid() && emissao.daysTo(vencimento) > limite.toInt())
            Recusa(QStringLiteral("Data vencimento maior que %1 dias!").arg(limite.toInt()), mtInformation);
    }

    const QVariant fornecedor = Campo(T, "CODIGO_FORNECEDOR")->Value();
    if (!Vazio(Campo(T, "CODIGO_FORNECEDOR"))) {
        const auto f = sql::Abre(QStringLiteral("SELECT situacao, id_entidade FROM korva_mat.fornecedor "
                                                "WHERE codigo_fornecedor = :fornecedor"),
                                 {{"fornecedor", fornecedor}});
        // Two separate states are tested: the supplier's own and that of the entity it is linked
        // to. A supplier without an entity skips the second.
        if (!f->IsEmpty()) {
            if (f->Fields(0)->AsString() == QLatin1String("I"))
                Recusa(QStringLiteral("ATENÇÃO: Este fornecedor está inativo !"), mtError);
            if (!f->Fields(1)->IsNull() && EntidadeAtiva(f->Fields(1)->AsLargeInt()) == 0)
                Recusa(QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. "
                                      "Verificar o Cadastro de Entidades! "),
                       mtError);
        }
    }

    // A value in either exchange-contract column frees an origin T title from naming a contract.
    // Presence is tested before ownership so that a missing contract gets its own message.
    if (origem == QLatin1String("T") && Campo(T, "CONTRATO_CAMBIO")->AsInteger() == 0
        && Campo(T, "ID_CONTRATO_CAMBIO")->AsLargeInt() == 0) {
        if (Campo(T, "ID_CONTRATO")->AsLargeInt() == 0)
            Recusa(QStringLiteral("É necessário informar o contrato !"), mtWarning);
        if (!ContratoDoFornecedor(Campo(T, "ID_CONTRATO")->Value(), fornecedor))
            Recusa(kContratoDeOutroFornecedor, mtWarning);
    }

    // A rebate is typed with the decimal comma as well as with the point.
    Campo(T, "ABATIMENTO")->SetValue(sql::Valor(QStringLiteral(R"SQL(SELECT coalesce(sum(CAST(replace(trim(h.complemento), ',', '.') AS numeric)), 0)
  FROM korva_fin.historico_ocorrencia h
  JOIN korva_fin.ocorrencia_pagar o ON o.codigo_ocorrencia = h.codigo_ocorrencia
 WHERE h.sequencial_titulo_pagar = :chave AND o.tipo_complemento = 'N' AND o.campo_modificacao = 'A'
   AND o.tipo_modificacao = 'A' AND o.atualiza_titulo = 1)SQL"),
                                                {{"chave", chave}}));

    // One lookup serves twice: both the title's company and its place of collection have to be
    // permitted.
    const QString permitida = QStringLiteral("SELECT 1 FROM korva.empresas_permitidas WHERE codigo_empresa = :empresa");
    if (!sql::Existe(permitida, {{"empresa", empresa}}))
        Recusa(QStringLiteral("Empresa não permitida para este usuário! "), mtError);
    if (!sql::Existe(permitida, {{"empresa", Campo(T, "CODIGO_EMPRESA_LOCAL")->Value()}}))
        Recusa(QStringLiteral("Local de Cobrança não permitido para este usuário! "), mtError);

    // The focus moves before the refusal, because Recusa does not return.
    if (!Campo(T, "DESCONTO")->AsDecimal().IsZero() && Vazio(Campo(T, "DATA_DESCONTO"))) {
        Detalhe().FocaDataDesconto();
        Recusa(QStringLiteral("Foi informado Desconto para este Título mas não foi informado a Data Limite do "
                              "Desconto. Por favor, verifique!"),
               mtError);
    }

    if (!sql::Existe(QStringLiteral("SELECT 1 FROM korva_fin.especie_titulo_usuario "
                                    "WHERE id_especie_titulo = :especie AND usuario = upper(trim(:usuario))"),
                     {{"especie", Campo(T, "SEQUENCIAL_ESPECIE_TITULO")->Value()}, {"usuario", RetornaUsuario()}})) {
        Detalhe().FocaEspecie();
        Recusa(QStringLiteral("Espécie de título não permitida para o usuário! Por favor, verifique!"), mtError);
    }

    // Anything other than "%" becomes V, an empty description included.
    Campo(T, "TIPO_DESCONTO")
        ->SetAsString(Campo(T, "DESC_TIPO_DESCONTO")->AsString() == QLatin1String("%") ? QStringLiteral("P")
                                                                                       : QStringLiteral("V"));

    // ValidaDataEmissao has already shown its message, so only the abort is left; Recusa would
    // show a second one.
    if (!ValidaDataEmissao(T))
        platform::Abort();

    // Without a payee the account is cleared, so that a former payee's account does not stay on
    // the title. Otherwise the account linking the supplier's entity to the payee's is taken, the
    // lowest id winning when there are several.
    const Field* favorecido = Campo(T, "CODIGO_FAVORECIDO");
    if (favorecido->IsNull() || favorecido->AsLargeInt() <= 0)
        Campo(T, "ID_CONTA_CORRENTE_ENTIDADE")->Clear();
    else
        Campo(T, "ID_CONTA_CORRENTE_ENTIDADE")
            ->SetValue(sql::Valor(QStringLiteral(R"SQL(SELECT cce.id_conta_corrente_entidade
  FROM korva_fin.conta_corrente_entidade cce
  JOIN korva_mat.fornecedor f ON f.id_entidade = cce.id_entidade
  JOIN korva_mat.fornecedor fav ON fav.id_entidade = cce.id_entidade_favorecido
 WHERE f.codigo_fornecedor = :fornecedor AND fav.codigo_fornecedor = :favorecido
 ORDER BY cce.id_conta_corrente_entidade
 LIMIT 1)SQL"),
                                  {{"fornecedor", fornecedor}, {"favorecido", favorecido->Value()}}));
    // Only an edit can change the payee of a stored title. The approval state is read from the
    // table, not from the row, so an approval given since the row was loaded still blocks the
    // change.
    if (T.State() == DataSetState::Edit && favorecido->Value().toString() != favorecido->OldValue().toString()) {
        const QVariant situacao = sql::Valor(
            QStringLiteral("SELECT situacao_aprovacao FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = :chave"),
            {{"chave", chave}});
        if (situacao.toString() == QLatin1String("A"))
            Recusa(QStringLiteral("Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso necessário "
                                  "desfaça o processo de aprovação!"),
                   mtError);
    }
}

void TRegrasTitulo::AfterPost(DataSet& T)
{
    Detalhe().GeraCustoTituloPagar();
    if (RetornaConfig(QStringLiteral("utiliza_replicacao_dados")).toInt() == 1 && !Campo(T, "CODIGO_EMPRESA")->IsNull())
        Detalhe().TravaEmpresa();
    Detalhe().AjustaOrigens(Campo(T, "ORIGEM")->AsString());
}

// Brings approval state and due date up to date from the stored title, since they may have changed
// after the list was loaded.
void TRegrasTitulo::AfterEdit(DataSet& T)
{
    Campo(T, "VALOR_LIQUIDO")->DisplayFormat = QStringLiteral("##,###,##0.00");
    Detalhe().AjustaOrigens(Campo(T, "ORIGEM")->AsString());

    const auto armazenado = sql::Abre(QStringLiteral(R"SQL(SELECT situacao_aprovacao,
       CASE situacao_aprovacao WHEN 'N' THEN 'Pendente' WHEN 'V' THEN 'Vistado' WHEN 'A' THEN 'Aprovado'
                               WHEN 'R' THEN 'Não Aprovado' END AS situacao,
       data_vencimento
  FROM korva_fin.titulo_pagar
 WHERE sequencial_titulo_pagar = :chave)SQL"),
                                      {{"chave", Campo(T, "SEQUENCIAL_TITULO_PAGAR")->Value()}});
    // A title that is not in the table yet, such as a new one still held in cached updates, has
    // nothing to refresh.
    if (armazenado->IsEmpty())
        return;
    Campo(T, "SITUACAO_APROVACAO")->SetValue(armazenado->Fields(0)->Value());
    Campo(T, "SITUACAO")->SetValue(armazenado->Fields(1)->Value());
    // Assigned only on a difference, so opening an edit does not write to an unchanged due date.
    if (armazenado->Fields(2)->AsDateTime() != Campo(T, "DATA_VENCIMENTO")->AsDateTime())
        Campo(T, "DATA_VENCIMENTO")->SetValue(armazenado->Fields(2)->Value());
}

// The guard returns its reason as text, and an empty text lets the delete go ahead. Otherwise
// Recusa aborts before the row is removed.
void TRegrasTitulo::BeforeDelete(DataSet& T)
{
    const QString recusa = registros::pagar::RecusaExclusaoTitulo(Campo(T, "SEQUENCIAL_TITULO_PAGAR")->AsLargeInt());
    if (!recusa.isEmpty())
        Recusa(recusa, platform::ui::mtInformation);
}

bool TRegrasTitulo::TituloEditavel(const DataSet& T) const
{
    if (Campo(T, "EXISTE_APROVACAO")->AsInteger() <= 0 && Campo(T, "EXISTE_VISTO")->AsInteger() <= 0)
        return true;
    const QVariant altera = RetornaValorCampo(QStringLiteral("KORVA_FIN.PARAMETROS"),
                                              QStringLiteral("ALTERA_TITULO_PAGAR"), QStringLiteral("CODIGO_EMPRESA"),
                                              {}, Campo(T, "CODIGO_EMPRESA")->Value());
    // A missing parameter converts to 0, so a title with approval or visa rows stays closed unless
    // its company says otherwise.
    return altera.toInt() != 0;
}

// State and origin are tested first, so the parameter query runs only for new titles typed by
// hand.
bool TRegrasTitulo::habilitarDataEmissao(const DataSet& T) const
{
    return T.State() == DataSetState::Insert && Campo(T, "ORIGEM")->AsString().startsWith(QLatin1Char('D'))
           && RetornaDiasEmissaoAvulso() > 0;
}

// Titles outside the rule pass unchecked. Both ends of the window are allowed: with 5 days and
// today 10 March, 5 to 10 March pass while 4 and 11 March are refused. A missing date is refused
// as well.
bool TRegrasTitulo::ValidaDataEmissao(DataSet& T)
{
    if (!habilitarDataEmissao(T))
        return true;
    const QDate hoje = platform::Clock::Today();
    const QDate inicio = hoje.addDays(-RetornaDiasEmissaoAvulso());
    const QDate emissao = Campo(T, "DATA_EMISSAO")->AsDateTime().date();
    if (emissao.isValid() && emissao >= inicio && emissao <= hoje) {
        Detalhe().TravaDataEmissao();
        return true;
    }
    platform::ui::MessageBox(QStringLiteral("Data de Emissão não permitida!\n Informe uma data entre %1 e %2")
                                 .arg(Hoje(inicio), Hoje(hoje)),
                             QStringLiteral("Atenção"), platform::ui::MB_ICONWARNING);
    return false;
}

}  // namespace korva::titulo_pagar
