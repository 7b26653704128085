/*
 * Hooks the events of a title receivable query so that a new row gets its defaults, an edit limits
 * the origin choices and a post passes a fixed chain of checks. BeforePost runs the checks in
 * order, and the first one that fails ends the post by way of platform::Abort. AfterPost may then
 * reopen the row to move its due date and post it a second time. The flag vSelecao ties the two
 * together: while it is set BeforePost checks nothing, and AfterPost clears it at the end. Calls
 * to the detail window go through Detalhe(), which also answers when no window is set.
 */
#include "src/receivables/RegrasTituloReceber.h"

#include "platform/core/Clock.h"
#include "platform/core/Decimal.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/VerificacoesFiscais.h"
#include "src/receivables/RegrasCamposTituloReceber.h"
#include "src/records/receivables/TituloReceber.h"

namespace korva::titulo_receber {

using platform::db::DataSet;
using platform::db::DataSetState;
using platform::db::Field;

namespace {

Field* Campo(const DataSet& T, const char* nome) { return T.FieldByName(QLatin1String(nome)); }
// Text made only of spaces counts as blank, but "0" does not, which is why VerificaEntidades tests
// for a zero code separately.
bool Vazio(const Field* f) { return f->IsNull() || f->AsString().trimmed().isEmpty(); }
// A null field becomes an invalid QVariant, so SQL parameters and the calls that take optional
// values get "no value" instead of whatever Value() holds for a null.
QVariant Valor(const Field* f) { return f->IsNull() ? QVariant() : f->Value(); }

// Callers put no return after this call and rely on control never coming back: Abort has to leave
// by unwinding through the event handler and the post that fired it.
[[noreturn]] void Recusa(const QString& texto, platform::ui::MsgDlgType tipo)
{
    platform::ui::MessageDlg(texto, tipo, {platform::ui::mbOK});
    platform::Abort();
}

QString Dinheiro(const platform::Decimal& valor) { return FormatFloat(QStringLiteral("####0.00"), valor); }

}  // namespace

// An account that is not found gives counts of 0 and an invalid key. VerificaContaUnificada then
// passes over its cost object rules, and its last query refuses the unknown account.
ContaContabil DetalheTitulo::VerificaContaContabil(const QString& codigoEmpenho)
{
    ContaContabil conta;
    // possui_objeto_custo is a count of linked cost objects and not a 0/1 flag, so it has to be
    // tested with >= 1.
    const auto linha = sql::Abre(QStringLiteral(R"SQL(SELECT /*PRG #4104*/ coalesce(cc.possui_centro_custo, 0) AS possui_centro_custo,
       (SELECT count(*) FROM korva_fis.conta_contabil_objeto_custo o
         WHERE o.codigo_conta_contabil = cc.codigo_conta_contabil) AS possui_objeto_custo,
       cc.codigo_conta_contabil
  FROM korva_fis.conta_contabil cc
 WHERE cc.conta = :empenho
 LIMIT 1)SQL"),
                                 {{"empenho", codigoEmpenho}});
    if (!linha->IsEmpty()) {
        conta.possuiCentroCusto = linha->FieldByName("POSSUI_CENTRO_CUSTO")->AsInteger();
        conta.possuiObjetoCusto = linha->FieldByName("POSSUI_OBJETO_CUSTO")->AsInteger();
        conta.codigoContaContabil = linha->FieldByName("CODIGO_CONTA_CONTABIL")->Value();
    }
    return conta;
}

QString DetalheTitulo::ObjetoCustoDigitado() const { return {}; }

// The handlers capture this, so the object has to stay at one address for as long as they are
// installed; the deleted copy operations and the destructor see to that. The query and the list
// context are held by reference and must outlive this object, since the destructor still writes to
// the query.
TRegrasTitulo::TRegrasTitulo(platform::db::Query& Q, const ContextoLista& Lista) : Q_Titulo_Receber(Q), lista_(Lista)
{
    registros::TitulosReceber::PreparaListaTitulos(Upd_Titulo_Receber);
    Q.UpdateObject = &Upd_Titulo_Receber;
    Q.SetCachedUpdates(true);
    Q.AfterInsert = [this](DataSet& d) { AfterInsert(d); };
    Q.AfterEdit = [this](DataSet& d) { AfterEdit(d); };
    Q.BeforePost = [this](DataSet& d) { BeforePost(d); };
    Q.AfterPost = [this](DataSet& d) { AfterPost(d); };
}

TRegrasTitulo::~TRegrasTitulo()
{
    // The update object is detached only if it is still this one, so that one installed later by
    // other code stays. Left in place, the query would point at a destroyed member.
    if (Q_Titulo_Receber.UpdateObject == &Upd_Titulo_Receber)
        Q_Titulo_Receber.UpdateObject = nullptr;
    Q_Titulo_Receber.AfterInsert = nullptr;
    Q_Titulo_Receber.AfterEdit = nullptr;
    Q_Titulo_Receber.BeforePost = nullptr;
    Q_Titulo_Receber.AfterPost = nullptr;
}

// Lets the rules call the window without testing for null. The built-in instance reports
// PlanoContasUnificado 0, so without a window BeforePost takes the branch without the unified
// account checks. The window is not owned: whoever set it must call SetDetalhe(nullptr) before
// destroying it.
DetalheTitulo& TRegrasTitulo::Detalhe() const { return detalhe_ ? *detalhe_ : semDetalhe_; }

void TRegrasTitulo::AfterInsert(DataSet& T)
{
    // The key is drawn at insert and not at save, so the row already has a CHAVE when
    // VerificaAdiantamento looks for its advance before the first post.
    Campo(T, "CHAVE")->SetAsInteger(RetornaSequencial(QStringLiteral("KORVA_FIN.SQ_TITULO_RECEBER")));
    const qint64 escolhida = lista_.EmpresaSelecionada();
    // With company 7 chosen in the list the title gets 7; with 0, which stands for all companies,
    // it falls back to RetornaEmpresa(). The same value feeds both company fields and the lookups
    // below.
    const QVariant empresa = escolhida != 0 ? QVariant(escolhida) : RetornaEmpresa();
    Campo(T, "CODIGO_EMPRESA")->SetValue(empresa);
    Campo(T, "CODIGO_EMPRESA_LOCAL")->SetValue(empresa);
    Campo(T, "RAZAO_SOCIAL_EMPRESA_ORIGEM")
        ->SetValue(RetornaValorCampo(QStringLiteral("KORVA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                     QStringLiteral("CODIGO_EMPRESA"), {}, empresa));
    // Called only after the company fields are filled, so that the window finds the new company in
    // the row.
    Detalhe().SaidaEmpresaLocal();
    // D and MANUAL 1 belong together: BeforePost works out MANUAL again from the origin when the
    // new row is posted, because the origin may have been changed in between.
    Campo(T, "ORIGEM")->SetAsString(QStringLiteral("D"));
    Campo(T, "MANUAL")->SetAsInteger(1);
    Campo(T, "SITUACAO_APROVACAO")->SetAsString(QStringLiteral("P"));
    Campo(T, "DESCRICAO_SITUACAO_APROVACAO")->SetAsString(QStringLiteral("Pendente"));
    Campo(T, "CODIGO_INDICE")
        ->SetValue(RetornaValorCampo(QStringLiteral("KORVA_FIS.EMPRESA"), QStringLiteral("CODIGO_INDICE"),
                                     QStringLiteral("CODIGO_EMPRESA"), {}, empresa));
    // Only the day is kept, with the time at midnight.
    Campo(T, "DATA_EMISSAO")->SetAsDateTime(QDateTime(platform::Clock::Now().date(), QTime(0, 0)));
    // The species with the highest code is proposed. With an empty table both fields stay unset
    // and the user has to choose.
    const auto especie = sql::Abre(QStringLiteral(R"SQL(SELECT codigo_especie, descricao FROM korva_fin.especie_titulo
 WHERE codigo_especie = (SELECT max(codigo_especie) FROM korva_fin.especie_titulo))SQL"));
    if (!especie->IsEmpty()) {
        Campo(T, "CODIGO_ESPECIE")->SetValue(especie->Fields(0)->Value());
        Campo(T, "DESCRICAO_ESPECIE_TITULO")->SetValue(especie->Fields(1)->Value());
    }
    Campo(T, "VALOR_FECHAMENTO_CAMBIO")->SetAsInteger(0);
    const QVariant cifra = sql::Valor(QStringLiteral(
        "SELECT i.cifra FROM korva_fin.indice i JOIN korva.config_korva c ON c.moeda_nacional = i.codigo_indice"));
    if (cifra.isValid())
        Campo(T, "CIFRA_MOEDA_NACIONAL")->SetValue(cifra);
    Campo(T, "NUMERO_TITULO_BANCO")->SetAsString(QStringLiteral("."));
}

void TRegrasTitulo::AfterEdit(DataSet& T)
{
    QStringList origens;
    // A title of origin F shown in the window gets the longer list: with utiliza_academico at 1
    // the disabled letters are D, P, M, F, T, A and O. In the other cases only F, T, A and O are
    // disabled.
    if (Detalhe().Mostrando() && Campo(T, "ORIGEM")->AsString() == QLatin1String("F")) {
        origens << QStringLiteral("D") << QStringLiteral("P");
        if (RetornaConfig(QStringLiteral("utiliza_academico")).toInt() == 1)
            origens << QStringLiteral("M");
    }
    origens << QStringLiteral("F") << QStringLiteral("T") << QStringLiteral("A") << QStringLiteral("O");
    Detalhe().DesabilitaOrigens(origens);
}

int TRegrasTitulo::DiasEmissaoTituloAvulso()
{
    const QVariant dias = sql::Valor(
        QStringLiteral("SELECT valor_n FROM korva_fis.parametro_contabil WHERE nome = 'p$dias_emissao_titulo_avulso'"));
    // A missing parameter gives 0, and habilitarDataEmissao reads 0 as a closed window.
    return dias.isValid() ? static_cast<qint16>(dias.toInt()) : 0;
}

bool TRegrasTitulo::habilitarDataEmissao(const DataSet& T)
{
    // The parameter is queried last, so rows that are being edited or have another origin cost no
    // database access.
    return T.State() == DataSetState::Insert && Campo(T, "ORIGEM")->AsString().startsWith(QLatin1Char('D')) &&
           DiasEmissaoTituloAvulso() > 0;
}

// Returns true when the rule does not apply to the row, and also when the date lies in the window,
// in which case the date is locked. On false the message has already been shown and the caller
// decides how to stop.
bool TRegrasTitulo::ValidaDataEmissao(DataSet& T)
{
    if (!habilitarDataEmissao(T))
        return true;
    // The window is worked out again at each call from today's date and the current parameter, so
    // a form left open overnight is judged by the new day.
    const JanelaEmissao janela = JanelaDataEmissao(platform::Clock::Now().date(), DiasEmissaoTituloAvulso());
    if (janela.Contem(Campo(T, "DATA_EMISSAO")->AsDateTime().date())) {
        Detalhe().TravaDataEmissao();
        return true;
    }
    platform::ui::MessageBox(janela.Mensagem(), QStringLiteral("Atenção"), platform::ui::MB_ICONWARNING);
    return false;
}

// Runs only when PlanoContasUnificado is exactly 1. The required-object test comes before the link
// test, so that a new title without an object gets the clearer message.
void TRegrasTitulo::VerificaContaUnificada(DataSet& T, bool inserindo)
{
    const QString empenho = Campo(T, "CODIGO_EMPENHO")->AsString();
    const ContaContabil conta = Detalhe().VerificaContaContabil(empenho);
    if (conta.possuiObjetoCusto >= 1) {
        const QVariant obrigatorio = sql::Valor(
            QStringLiteral("SELECT obrigatorio_objeto_custo FROM korva_fin.parametros WHERE codigo_empresa = :empresa"),
            {{"empresa", Valor(Campo(T, "CODIGO_EMPRESA"))}});
        if (inserindo && obrigatorio.toInt() == 1 && Vazio(Campo(T, "CODIGO_OBJETO_CUSTO")))
            Recusa(QStringLiteral("Objeto de Custo Obrigatório"), platform::ui::mtInformation);
        // The object must be active and also linked to this very account. Unlike the test above,
        // this one runs for edits too, so changing the account of an old title checks its object
        // again.
        if (!sql::Existe(QStringLiteral(R"SQL(SELECT 1 FROM korva_ger.objeto_custo o
  JOIN korva_fis.conta_contabil_objeto_custo c ON c.codigo_objeto_custo = o.codigo_objeto_custo
 WHERE o.codigo_objeto_custo = :objeto AND o.ativo = 1 AND c.codigo_conta_contabil = :conta)SQL"),
                         {{"objeto", Valor(Campo(T, "CODIGO_OBJETO_CUSTO"))}, {"conta", conta.codigoContaContabil}}))
            Recusa(QStringLiteral("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "),
                   platform::ui::mtError);
    }
    if (conta.possuiCentroCusto == 0 && !Vazio(Campo(T, "CODIGO_OBJETO_CUSTO")))
        Campo(T, "CODIGO_OBJETO_CUSTO")->Clear();
    // The account must be active, of the financial kind and without child accounts. It may belong
    // to the title's company or to one that has it as a branch: a filial row with codigo_empresa 2
    // and codigo_empresa_filial 5 lets a title of company 5 use an account of company 2.
    if (!empenho.isEmpty() &&
        !sql::Existe(QStringLiteral(R"SQL(SELECT 1 FROM korva_ger.empenho e
  JOIN korva_fis.conta_contabil cc ON cc.conta = e.codigo_empenho
 WHERE e.codigo_empenho = :empenho AND e.ativo = 1 AND e.tipo_empenho_financeiro = 1
   AND (cc.codigo_empresa = :empresa
        OR cc.codigo_empresa IN (SELECT f.codigo_empresa FROM korva_fis.filial f WHERE f.codigo_empresa_filial = :empresa))
   AND pkg_conta_contabil.possui_filhos(cc.codigo_conta_contabil) = 0)SQL"),
                     {{"empenho", empenho}, {"empresa", Valor(Campo(T, "CODIGO_EMPRESA"))}}))
        Recusa(QStringLiteral("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! "
                              "É necessário configurá-la no cadastro de Plano de Contas! "),
               platform::ui::mtError);
}

void TRegrasTitulo::VerificaAdiantamento(DataSet& T)
{
    const QVariant adiantamento = sql::Valor(
        QStringLiteral("SELECT id_adiantamento_fornecedor FROM korva_fin.adiantamento_resarcimento "
                       "WHERE sequencial_titulo_receber = :titulo"),
        {{"titulo", Valor(Campo(T, "CHAVE"))}});
    // Without a link row the number already in the member stays in force, so a caller can set it
    // for a title that is not linked yet. 0 means there is no advance and ends the check.
    if (adiantamento.isValid())
        id_adiantamento_fornecedor = adiantamento.toDouble();
    if (id_adiantamento_fornecedor == 0)
        return;
    // The title being posted is left out of total_titulo because its value is added from the row
    // below; otherwise an edit would count both the saved and the new value. The coalesce calls
    // matter because a sum over no rows is NULL, which would spoil the addition.
    const auto soma = sql::Abre(QStringLiteral(R"SQL(SELECT a.valor_adiantamento, a.data_criacao,
       round(coalesce((SELECT sum(v.valor_pago) FROM korva_mat.vencimentos_nota v
                        WHERE v.sequencial_titulo_pagar = a.sequencial_titulo_pagar), 0), 2) AS valor_pago,
       round(coalesce((SELECT sum(r.valor) FROM korva_fin.adiantamento_resarcimento ar
                         JOIN korva_fin.titulo_receber r ON r.sequencial_titulo_receber = ar.sequencial_titulo_receber
                        WHERE ar.id_adiantamento_fornecedor = a.id_adiantamento_fornecedor
                          AND ar.sequencial_titulo_receber <> :titulo), 0), 2) AS total_titulo
  FROM korva_fin.adiantamento_fornecedor a
 WHERE a.id_adiantamento_fornecedor = :adiantamento)SQL"),
                                {{"adiantamento", QVariant::fromValue(static_cast<qint64>(id_adiantamento_fornecedor))},
                                 {"titulo", Valor(Campo(T, "CHAVE"))}});
    if (soma->IsEmpty())
        return;
    const platform::Decimal valorAdiantamento = soma->FieldByName("VALOR_ADIANTAMENTO")->AsDecimal();
    const platform::Decimal valorPago = soma->FieldByName("VALOR_PAGO")->AsDecimal();
    const platform::Decimal totalTitulo = soma->FieldByName("TOTAL_TITULO")->AsDecimal();
    const platform::Decimal valor = Campo(T, "VALOR")->AsDecimal();
    // Reaching the advance exactly is allowed. With an advance of 1000.00, 300.00 paid and 500.00
    // in other titles, a value of 200.00 passes and 200.01 is refused, with 700.01 shown as the
    // reimbursements. Both sides are rounded so that fractions of a cent decide nothing.
    if (ArredondaDecimais(2, valorPago + totalTitulo + valor) > ArredondaDecimais(2, valorAdiantamento))
        Recusa(QStringLiteral("Este título pertence a um Adiantamento de Fornecedores do dia %1.A somatória dos "
                              "ressarcimentos: %2 com valor compensado :%3, ultrapassa o valor do adiantamento:%4. "
                              "Por Favor, verifique!")
                   .arg(DateToStr(soma->FieldByName("DATA_CRIACAO")->AsDateTime().date()),
                        Dinheiro(totalTitulo + valor), Dinheiro(valorPago), Dinheiro(valorAdiantamento)),
               platform::ui::mtCustom);
}

void TRegrasTitulo::VerificaEntidades(DataSet& T)
{
    // codigo and nome are fields of the dataset, while tabela and chave say where the entity is
    // looked up. The two differ for the issuer, who is searched in the client table by
    // CODIGO_CLIENTE.
    struct Papel {
        const char* codigo;
        const char* nome;
        const char* tabela;
        const char* chave;
        const char* mensagem;
    };
    static const Papel papeis[] = {
        {"CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE", "KORVA_FIN.CLIENTE", "CODIGO_CLIENTE",
         "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"CODIGO_CLIENTE_EMITENTE", "EMITENTE", "KORVA_FIN.CLIENTE", "CODIGO_CLIENTE",
         "Atenção! Esse Emitente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"CODIGO_REPRESENTANTE", "RAZAO_SOCIAL_REPRESENTANTE", "KORVA_FIN.REPRESENTANTE", "CODIGO_REPRESENTANTE",
         "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
    };
    for (const Papel& p : papeis) {
        const Field* codigo = Campo(T, p.codigo);
        // A role counts as filled only with a code other than 0 and a name; otherwise it is passed
        // over, since client, issuer and agent may each be absent.
        if (Vazio(codigo) || codigo->AsLargeInt() == 0 || Vazio(Campo(T, p.nome)))
            continue;
        const QVariant entidade = RetornaValorCampo(p.tabela, "ID_ENTIDADE", p.chave, {}, codigo->Value());
        if (EntidadeAtiva(entidade.toLongLong()) != 1)
            Recusa(QString::fromUtf8(p.mensagem), platform::ui::mtError);
    }
}

void TRegrasTitulo::VerificaValorEDatas(DataSet& T)
{
    const Field* valor = Campo(T, "VALOR");
    // The null test comes first so that a missing value is refused like zero or a negative one;
    // 0.01 is the smallest amount in cents that passes.
    if (valor->IsNull() || valor->AsDecimal() <= platform::Decimal())
        Recusa(QString::fromUtf8(kValorTituloNaoPositivo), platform::ui::mtError);
    for (const char* nome : {"DATA_EMISSAO", "DATA_VENCIMENTO_ORIGINAL", "DATA_VENCIMENTO", "DATA_DESCONTO"}) {
        const Field* data = Campo(T, nome);
        // Empty dates pass here; only a filled date is held to the range.
        if (!data->IsNull() && !DataNaFaixa(data->AsDateTime().date()))
            Recusa(QString::fromUtf8(kDataForaDaFaixa), platform::ui::mtError);
    }
}

// The order matters: value and dates come first because they need no query, derived fields are
// filled along the way, and the approval fields come last, once no check can refuse the row any
// more. Fields set before a refusal keep their new values in the open row.
void TRegrasTitulo::BeforePost(DataSet& T)
{
    const Field* marca = Campo(T, "CHECK");
    // A null CHECK does not count as a change, so such a row goes on through the checks.
    if ((!marca->IsNull() && marca->Value() != marca->OldValue()) || vSelecao)
        return;
    const bool inserindo = T.State() == DataSetState::Insert;
    VerificaValorEDatas(T);
    if (inserindo)
        Campo(T, "MANUAL")->SetAsInteger(Campo(T, "ORIGEM")->AsString() == QLatin1String("D") ? 1 : 0);
    // The internal key is looked up again at each checked post, so that it follows the species
    // code the user sees and may have changed.
    Campo(T, "SEQUENCIAL_ESPECIE_TITULO")
        ->SetValue(RetornaValorCampo(QStringLiteral("KORVA_FIN.ESPECIE_TITULO"),
                                     QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"), QStringLiteral("CODIGO_ESPECIE"), {},
                                     Campo(T, "CODIGO_ESPECIE")->Value()));
    if (inserindo && Campo(T, "ORIGEM")->AsString() == QLatin1String("F"))
        Recusa(QStringLiteral("Não é possível incluir títulos com a Origem Faturamento!"), platform::ui::mtInformation);
    // The description is derived and not typed: the client's name, or the description of the
    // empenho when there is no client. Whatever the field held before is overwritten.
    if (Vazio(Campo(T, "CODIGO_CLIENTE")))
        Campo(T, "DESCRICAO_TITULO")
            ->SetValue(RetornaValorCampo(QStringLiteral("KORVA_GER.EMPENHO"), QStringLiteral("DESCRICAO"),
                                         QStringLiteral("CODIGO_EMPENHO"), {}, Campo(T, "CODIGO_EMPENHO")->Value()));
    else
        Campo(T, "DESCRICAO_TITULO")
            ->SetValue(RetornaValorCampo(QStringLiteral("KORVA_FIN.CLIENTE"), QStringLiteral("RAZAO_SOCIAL"),
                                         QStringLiteral("CODIGO_CLIENTE"), {}, Campo(T, "CODIGO_CLIENTE")->Value()));
    const QString tipoGrupo =
        sql::Valor(QStringLiteral(R"SQL(SELECT g.tipo FROM korva_ger.empenho e
  JOIN korva_ger.grupo_empenho g ON g.codigo_grupo_empenho = e.codigo_grupo_empenho
 WHERE e.codigo_empenho = :empenho)SQL"),
                   {{"empenho", Campo(T, "CODIGO_EMPENHO")->AsString()}})
            .toString();
    const int unificado = Detalhe().PlanoContasUnificado();
    // A lookup that finds nothing gives an empty text, which is neither R nor I, so a blank or
    // unknown empenho is refused here too.
    if (tipoGrupo != QLatin1String("R") && tipoGrupo != QLatin1String("I"))
        Recusa(unificado != 0
                   ? QStringLiteral("A Conta Contábil deve pertencer a um grupo do tipo 'Receitas' ou 'Não Operacionais' !")
                   : QStringLiteral("O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não "
                                    "Operacionais' !"),
               platform::ui::mtError);
    if (unificado == 1) {
        // With the unified plan an object is demanded only if the account has cost objects; the
        // branch below knows no such link and goes by the company parameter alone. Both demand it
        // only from new titles.
        VerificaContaUnificada(T, inserindo);
    } else if (inserindo) {
        const QVariant obrigatorio = sql::Valor(
            QStringLiteral("SELECT obrigatorio_objeto_custo FROM korva_fin.parametros WHERE codigo_empresa = :empresa"),
            {{"empresa", Valor(Campo(T, "CODIGO_EMPRESA"))}});
        if (obrigatorio.toInt() == 1 && Vazio(Campo(T, "CODIGO_OBJETO_CUSTO")))
            Recusa(QStringLiteral("Objeto de Custo Obrigatório"), platform::ui::mtInformation);
    }
    Campo(T, "TIPO_COBRANCA")
        ->SetValue(RetornaValorCampo(QStringLiteral("KORVA_FIN.ESPECIE_COBRANCA"), QStringLiteral("TIPO"),
                                     QStringLiteral("ID_ESPECIE_COBRANCA"), {}, Campo(T, "ID_ESPECIE_COBRANCA")->Value()));
    Detalhe().ValidaContaCorrente();
    Detalhe().MostraPainelCorrespondente(!Vazio(Campo(T, "SEQ_CONTA_CORRESPONDENTE")));
    VerificaAdiantamento(T);
    VerificaEntidades(T);
    // ValidaDataEmissao has already told the user why, so this aborts without a second message.
    if (!ValidaDataEmissao(T))
        platform::Abort();
    // Titles of other origins than F take their creator and creation date as approval. Only blank
    // fields are filled, so an approval already recorded stays.
    if (Campo(T, "ORIGEM")->AsString() != QLatin1String("F")) {
        if (Vazio(Campo(T, "USUARIO_APROVA")) && !Vazio(Campo(T, "USUARIO_CRIACAO")))
            Campo(T, "USUARIO_APROVA")->SetValue(Campo(T, "USUARIO_CRIACAO")->Value());
        if (Vazio(Campo(T, "DATA_APROVA")) && !Vazio(Campo(T, "DATA_CRIACAO")))
            Campo(T, "DATA_APROVA")->SetValue(Campo(T, "DATA_CRIACAO")->Value());
    }
}

void TRegrasTitulo::AfterPost(DataSet& T)
{
    if (!vSelecao) {
        // Cleared so that the next title posted through this object does not inherit the advance
        // of this one.
        id_adiantamento_fornecedor = 0;
        if (RetornaConfig(QStringLiteral("utiliza_replicacao_dados")).toInt() == 1 &&
            !Vazio(Campo(T, "CODIGO_EMPRESA")))
            Detalhe().TravaEmpresa();
        Detalhe().LembraBancoConta(Valor(Campo(T, "CODIGO_BANCO")), Valor(Campo(T, "SEQUENCIAL_CONTA_CORRENTE")));
        const QDate vencimento = Campo(T, "DATA_VENCIMENTO")->AsDateTime().date();
        if (vencimento.isValid()) {
            // The calendar asked is that of CODIGO_EMPRESA_LOCAL, not of CODIGO_EMPRESA. An empty
            // due date never gets here, because its QDate is invalid.
            const QDate prorrogado =
                sql::Valor(QStringLiteral("SELECT pkg_financeiro.vencimento_prorrogado(:empresa, CAST(:data AS date))"),
                           {{"empresa", Valor(Campo(T, "CODIGO_EMPRESA_LOCAL"))}, {"data", vencimento}})
                    .toDate();
            if (prorrogado.isValid() && prorrogado != vencimento) {
                // The moved date goes into the same save; the second post runs no check.
                vSelecao = true;
                // The inner Post fires both handlers again: BeforePost returns at once, and
                // AfterPost skips its block and clears the flag, so the date is moved once and
                // there is no endless recursion. If Edit or Post throws, the flag must be cleared
                // here, or the next post would go through unchecked.
                try {
                    T.Edit();
                    Campo(T, "DATA_VENCIMENTO")->SetAsDateTime(QDateTime(prorrogado, QTime(0, 0)));
                    T.Post();
                } catch (...) {
                    vSelecao = false;
                    throw;
                }
            }
        }
    }
    // Also clears a flag set from outside, so a caller that wants the checks skipped has to set
    // vSelecao before each post.
    vSelecao = false;
}

}  // namespace korva::titulo_receber
