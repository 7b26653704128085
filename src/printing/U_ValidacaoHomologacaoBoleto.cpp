/*
 * Builds a 58-position text key from an account's boleto configuration and uses it to notice
 * changes after homologation. ValidaChaveHomologacaoBoleto drives a check: it deletes the old
 * divergences, loads the homologation row for the account and kind, and builds the current key
 * from the caller's sources. A row still in homologation gets the enciphered key and a history
 * entry; a homologated one has its stored key deciphered and compared, and the differences become
 * rows that ExisteDivergenciaHomologacao counts. The helpers share one row, returned by Atual(),
 * which is loaded before they run and emptied when the check ends.
 */
#include "src/printing/U_ValidacaoHomologacaoBoleto.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/core/Criptografia.h"
#include "src/foundation/core/Texto.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/RotinasBanco.h"

namespace korva::impressao::homologacao {

using platform::db::Query;

namespace {

// Tells MontaChaveHomologacaoBoleto where a position's value comes from: Boleto, Financeiro and
// Vendas are looked up by column name, while Observacao, Posto and Agencia take prepared texts.
enum class Fonte { Boleto, Financeiro, Vendas, Observacao, Posto, Agencia };

// The index in kPosicoes is the position in the key, so inserting, removing or moving an entry
// shifts the fields against keys already stored and makes the comparison pair unrelated values.
struct Posicao {
    Fonte fonte;
    // Empty for the sources that bring a prepared text, where no column is looked up.
    const char* coluna;
    // Names the changed field in the divergence row. It holds accented UTF-8 text and is read with
    // fromUtf8, unlike coluna, which is plain ASCII.
    const char* rotulo;
};

// Positions 46 to 51 are the six agency values the boleto form joined.
constexpr Posicao kPosicoes[kCamposChaveHomologacao] = {
    {Fonte::Boleto, "NUMERO_DOCUMENTO_BOLETO", "Número Documento"},
    {Fonte::Boleto, "IMPRESSAO_VENCIMENTO_FAT", "Impressão Vencimento"},
    {Fonte::Boleto, "COMPLEMENTO_CEDENTE", "Complemento Cedente"},
    {Fonte::Boleto, "VALOR_MINIMO_BOLETO", "Valor Mínimo Boleto"},
    {Fonte::Boleto, "NAO_EMITE_BOLETO_FATURAMENTO", "Não Imprimir/Enviar Boleto no Faturamento"},
    {Fonte::Boleto, "TAXA_ADICIONAL", "Taxa Adicional"},
    {Fonte::Boleto, "PERCENTUAL_MORA_DIARIA", "Mora Diária"},
    {Fonte::Boleto, "LOCAL_PAGAMENTO", "Local Pagamento"},
    {Fonte::Boleto, "CARTEIRA", "Carteira"},
    {Fonte::Boleto, "CARTEIRA_IMPRESSAO", "Carteira Boleto"},
    {Fonte::Boleto, "ESPECIE_BOLETO", "Espécie Boleto"},
    {Fonte::Boleto, "NOME_CEDENTE", "Nome Cedente"},
    {Fonte::Boleto, "IMPRIME_ENDERECO_CEDENTE", "Imprime Endereço Cedente"},
    {Fonte::Boleto, "ENDERECO_CEDENTE", "Endereço Cedente"},
    {Fonte::Boleto, "IMPRIME_SACADOR_AVALISTA", "Imprime Sacador Avalista"},
    {Fonte::Boleto, "USO_BANCO_COBRANCA", "Uso Banco"},
    {Fonte::Boleto, "IMPRIME_DIGITO_VERIFICADOR", "Imprime Dígito Verificador"},
    {Fonte::Boleto, "NOSSO_NUMERO_REGRA_PADRAO", "Seguir Regra Padrão para o Nosso Número"},
    {Fonte::Boleto, "ACEITE_COBRANCA", "Aceite"},
    {Fonte::Boleto, "CODIGO_CEDENTE_FORMATADO", "Código Cedente Formatado"},
    {Fonte::Boleto, "CODIGO_CEDENTE", "Código Cedente"},
    {Fonte::Boleto, "DIGITO_CEDENTE", "Dígito Cedente"},
    {Fonte::Boleto, "CODIGO_EMPRESA_BANCO", "Código Empresa Banco"},
    {Fonte::Boleto, "IDENTIFICACAO_EMPRESA_COBRANCA", "Identificação Empresa"},
    {Fonte::Boleto, "SEQ_CONTA_CORRENTE_DEFAULT", "Sequencial Conta Corrente Default"},
    {Fonte::Boleto, "CONTA_CORRENTE_DEFAULT", "Conta Corrente Default"},
    {Fonte::Boleto, "DIGITO_CONTA_CORRENTE_DEFAULT", "Dígito Conta Corrente Default"},
    {Fonte::Boleto, "TIPO_CONTA", "Tipo Conta"},
    {Fonte::Boleto, "MULTA", "Multa"},
    {Fonte::Boleto, "TIPO_IDENTIFICADOR_BOLETO", "Tipo Identificador Boleto"},
    {Fonte::Boleto, "COBRANCA_REGISTRADA", "Cobrança Registrada"},
    {Fonte::Boleto, "TIPO_COBRANCA_CARTEIRA", "Tipo Cobrança"},
    {Fonte::Boleto, "CIP", "CIP"},
    {Fonte::Boleto, "BOLETO_RESPONSABILIDADE", "Responsabilidade Boleto"},
    {Fonte::Boleto, "DIAS_PROTESTO", "Dias Protesto"},
    {Fonte::Boleto, "CODIGO_CONVENIO_PAGAMENTO", "Convênio Pagamento"},
    {Fonte::Boleto, "LINHA_DIGITAVEL_RECIB_PAGADOR", "Imprime Linha Digitável no Recibo do Pagador"},
    {Fonte::Boleto, "OPERACAO_DAYCOVAL", "Operação DAYCOVAL"},
    {Fonte::Boleto, "CODIGO_CEDENTE_DAYCOVAL", "Código Cedente DAYCOVAL"},
    {Fonte::Boleto, "DIGITO_CEDENTE_DAYCOVAL", "Dígito Cedente DAYCOVAL"},
    {Fonte::Boleto, "NOME_BENEFICIARIO", "Nome Beneficiário"},
    {Fonte::Financeiro, "IMPRIME_COMPROVANTE_ENTREGA", "Imprime Comprovante Entrega"},
    {Fonte::Observacao, "", "Observação"},
    {Fonte::Posto, "", "Posto Agência"},
    {Fonte::Boleto, "SEQ_CONTA_CORRESPONDENTE", "Conta Correspondente"},
    {Fonte::Boleto, "BANCO_CORRESPONDENTE", "Banco Correspondente"},
    {Fonte::Agencia, "", "Agencia Default"},
    {Fonte::Agencia, "", "Dígito Agência Default"},
    {Fonte::Agencia, "", "Agência Correspondente"},
    {Fonte::Agencia, "", "Dígito Agência Correspondente"},
    {Fonte::Agencia, "", "Conta Correspondente"},
    {Fonte::Agencia, "", "Dígito Conta Correspondente"},
    {Fonte::Vendas, "DESCONTO_ABATIMENTO_BOLETO", "Desconto Abatimento Boleto"},
    {Fonte::Boleto, "NOSSO_NUMERO_INI", "Início Faixa"},
    {Fonte::Boleto, "NOSSO_NUMERO_FIM", "Fim Faixa"},
    {Fonte::Boleto, "PREFIXO_BOLETO", "Prefixo/Código Convenio"},
    {Fonte::Boleto, "QUANTIDADE_RESTA_MSG", "Quantidade para Aviso"},
    {Fonte::Boleto, "FLAG_MENSAGEM", "Exibir Aviso de Término da Faixa"},
};

// Created on first use and kept for the whole process. Callers get a reference to the same object,
// so a reset in one helper is seen at once through the references the others hold.
THomologacaoBoleto& Atual()
{
    static THomologacaoBoleto atual;
    return atual;
}

void LimpaHomologacaoBoleto() { Atual() = THomologacaoBoleto{}; }

// Empties the row under check whatever way the check ends.
struct LimpaAoSair {
    ~LimpaAoSair() { LimpaHomologacaoBoleto(); }
};

// Null and invalid values both become an empty string, which lets callers detect a missing value
// with isEmpty().
QString Texto(const QVariant& v) { return v.isNull() || !v.isValid() ? QString() : v.toString(); }

void ApagaDivergenciasHomologacao()
{
    // The DELETE has no filter: rows left by earlier boletos go too, so the table afterwards
    // describes one check at most.
    Query q(&BancoCompartilhado());
    q.SQL().SetText(QStringLiteral("DELETE FROM korva_fin.divergencia_homologacao_boleto"));
    q.ExecSQL();
}

// The homologation row of the account and kind; false when there is none.
bool CarregaHomologacaoBoleto(THomologacaoBoleto& registro, const QVariant& conta, const QVariant& especie)
{
    // The caller passes Atual() itself as registro, so this reset also empties the record about to
    // be filled; when no row is found it stays empty.
    LimpaHomologacaoBoleto();
    Query q(&BancoCompartilhado());
    q.SQL().SetText(QStringLiteral(R"SQL(SELECT id_homologacao_boleto, homologado, chave_boleto,
       to_char(data_chave_boleto, 'DD/MM/YYYY HH24:MI:SS') AS data_chave_boleto, usuario_chave_boleto,
       versao_chave_boleto, id_especie_cobranca, sequencial_conta_corrente
  FROM korva_fin.homologacao_boleto
 WHERE sequencial_conta_corrente = :CONTA
   AND id_especie_cobranca = :ESPECIE
 ORDER BY id_homologacao_boleto
 LIMIT 1)SQL"));
    q.ParamByName(QStringLiteral("CONTA"))->SetAsString(Texto(conta));
    q.ParamByName(QStringLiteral("ESPECIE"))->SetAsString(Texto(especie));
    q.Open();
    if (q.IsEmpty())
        return false;
    registro.Id_homologacao_boleto = q.FieldByName("ID_HOMOLOGACAO_BOLETO")->AsDecimal().ToDouble();
    // A database null stays an invalid QVariant, which Texto() later turns into the empty string
    // that GravaChaveHomologacao tests for.
    registro.Homologado = q.FieldByName("HOMOLOGADO")->IsNull() ? QVariant() : QVariant(q.FieldByName("HOMOLOGADO")->AsString());
    registro.Chave_boleto = q.FieldByName("CHAVE_BOLETO")->AsString();
    registro.Data_chave_boleto = q.FieldByName("DATA_CHAVE_BOLETO")->AsString();
    registro.Usuario_chave_boleto = q.FieldByName("USUARIO_CHAVE_BOLETO")->AsString();
    registro.Versao_chave_boleto = q.FieldByName("VERSAO_CHAVE_BOLETO")->AsString();
    registro.Id_especie_cobranca = q.FieldByName("ID_ESPECIE_COBRANCA")->AsDecimal().ToDouble();
    registro.sequencial_conta_corrente = q.FieldByName("SEQUENCIAL_CONTA_CORRENTE")->AsDecimal().ToDouble();
    return true;
}

// Finds the row by account and kind, not by its id, so CarregaHomologacaoBoleto must have filled
// Atual() first.
void GravaChaveHomologacao(const QString& chaveCifrada)
{
    const THomologacaoBoleto& h = Atual();
    // Read once so that the row and its history entry carry the same date and time.
    const QDateTime agora = RetornaDataServidor();
    const QString usuario = RetornaUsuario();
    bool numero = false;
    // A version that is not a number leaves numero false, and 1 is stored in its place.
    const int versao = h.Versao_chave_boleto.toInt(&numero);
    const bool homologadoVazio = Texto(h.Homologado).isEmpty();

    // One transaction covers the update and the history insert, so the key is not committed
    // without its history entry.
    platform::db::Transaction transacao(BancoCompartilhado());
    Query atualiza(&BancoCompartilhado());
    atualiza.SQL().SetText(QStringLiteral(R"SQL(UPDATE korva_fin.homologacao_boleto
   SET chave_boleto = :CHAVE, data_chave_boleto = :DATA, usuario_chave_boleto = :USUARIO,
       versao_chave_boleto = :VERSAO,
       homologado = CASE WHEN CAST(:ZERA AS integer) = 1 THEN 0 ELSE homologado END
 WHERE sequencial_conta_corrente = :CONTA
   AND id_especie_cobranca = :ESPECIE)SQL"));
    atualiza.ParamByName(QStringLiteral("CHAVE"))->SetAsString(chaveCifrada);
    atualiza.ParamByName(QStringLiteral("DATA"))->SetAsDateTime(agora);
    atualiza.ParamByName(QStringLiteral("USUARIO"))->SetAsString(usuario);
    atualiza.ParamByName(QStringLiteral("VERSAO"))->SetAsInteger(numero ? versao : 1);
    // With 1 the CASE turns an empty homologado into 0; with 0 the column keeps its value. A row
    // that held null therefore reads "0" on the next check and still counts as in homologation.
    atualiza.ParamByName(QStringLiteral("ZERA"))->SetAsInteger(homologadoVazio ? 1 : 0);
    // Format 'f' with no decimals writes the number in full: 1234567 gives "1234567", where the
    // default format of QString::number would give "1.23457e+06".
    atualiza.ParamByName(QStringLiteral("CONTA"))->SetAsString(QString::number(h.sequencial_conta_corrente, 'f', 0));
    atualiza.ParamByName(QStringLiteral("ESPECIE"))->SetAsString(QString::number(h.Id_especie_cobranca, 'f', 0));
    atualiza.ExecSQL();

    // This is an insert, not an update, so an account in homologation gains one history row for
    // each boleto checked.
    Query historico(&BancoCompartilhado());
    historico.SQL().SetText(QStringLiteral(R"SQL(INSERT INTO korva_fin.historico_homologacao
    (id_historico_homologacao, sequencial_conta_corrente, id_especie_cobranca, tipo, sequencial_titulo_receber, usuario, data)
VALUES (nextval('korva_fin.sq_historico_homologacao'), :CONTA, :ESPECIE, 'B', :TITULO, :USUARIO, :DATA))SQL"));
    historico.ParamByName(QStringLiteral("CONTA"))->SetAsString(QString::number(h.sequencial_conta_corrente, 'f', 0));
    historico.ParamByName(QStringLiteral("ESPECIE"))->SetAsString(QString::number(h.Id_especie_cobranca, 'f', 0));
    historico.ParamByName(QStringLiteral("TITULO"))->SetAsString(QString::number(h.Sequencial_titulo_receber, 'f', 0));
    historico.ParamByName(QStringLiteral("USUARIO"))->SetAsString(usuario);
    historico.ParamByName(QStringLiteral("DATA"))->SetAsDateTime(agora);
    historico.ExecSQL();
    transacao.Commit();
}

// Takes the account, kind and title from Atual(), so it must run before the check ends and empties
// them. The inserts share one commit at the end; a failure midway commits none of them.
void InsereDivergencias(const QList<DivergenciaChave>& divergencias)
{
    const THomologacaoBoleto& h = Atual();
    platform::db::Transaction transacao(BancoCompartilhado());
    for (const DivergenciaChave& d : divergencias) {
        Query q(&BancoCompartilhado());
        q.SQL().SetText(QStringLiteral(R"SQL(INSERT INTO korva_fin.divergencia_homologacao_boleto
    (sequencial_conta_corrente, id_especie_cobranca, sequencial_titulo_receber, campo_alterado, valor_antigo, valor_novo)
VALUES (:CONTA, :ESPECIE, :TITULO, :CAMPO, :ANTIGO, :NOVO))SQL"));
        q.ParamByName(QStringLiteral("CONTA"))->SetAsString(QString::number(h.sequencial_conta_corrente, 'f', 0));
        q.ParamByName(QStringLiteral("ESPECIE"))->SetAsString(QString::number(h.Id_especie_cobranca, 'f', 0));
        q.ParamByName(QStringLiteral("TITULO"))->SetAsString(QString::number(h.Sequencial_titulo_receber, 'f', 0));
        q.ParamByName(QStringLiteral("CAMPO"))->SetAsString(d.campo);
        q.ParamByName(QStringLiteral("ANTIGO"))->SetAsString(d.valorAntigo);
        q.ParamByName(QStringLiteral("NOVO"))->SetAsString(d.valorNovo);
        q.ExecSQL();
    }
    transacao.Commit();
}

// chaveAtual must be the plain key, not the enciphered one. Changed fields go to the table without
// a message from here; only a changed number of fields also warns the user.
void VerificaDivergenciaChave(const QString& chaveAtual)
{
    const THomologacaoBoleto& h = Atual();
    // The cipher gives another text each time: compare what it deciphers to.
    const QString armazenada = h.Chave_boleto.isEmpty() ? QString() : Criptografa(QStringLiteral("D"), h.Chave_boleto, QString());
    // Keys are built for version "1" only. With another version chaveAtual arrives empty, and
    // comparing it would report differences that do not come from the configuration.
    if (h.Versao_chave_boleto != QLatin1String("1"))
        return;
    const ComparacaoChaves comparacao =
        ComparaChavesHomologacao(SeparaTexto(armazenada, QStringLiteral("|")), SeparaTexto(chaveAtual, QStringLiteral("|")));
    if (!comparacao.divergencias.isEmpty())
        InsereDivergencias(comparacao.divergencias);
    if (comparacao.quantidadeAlterada)
        platform::ui::MessageBox(QStringLiteral("Houve Alteração na quantidade de registro que compõem a chave de homologação!"),
                                 QStringLiteral(".:: Erro ::."), platform::ui::MB_OK | platform::ui::MB_ICONWARNING);
}

}  // namespace

const std::array<const char*, kCamposChaveHomologacao>& RotulosChaveHomologacao()
{
    // Filled by the lambda on the first call and reused afterwards; copying from kPosicoes keeps
    // the labels in the order of the key.
    static const std::array<const char*, kCamposChaveHomologacao> rotulos = [] {
        std::array<const char*, kCamposChaveHomologacao> r{};
        for (int i = 0; i < kCamposChaveHomologacao; ++i)
            r[i] = kPosicoes[i].rotulo;
        return r;
    }();
    return rotulos;
}

// A numeric field read as "12.50" becomes "12,50", while a text field keeps its dots. Keys stored
// through this function hold that form, so changing it would make unchanged numbers count as
// divergences.
QString TextoDoCampoChave(const platform::db::DataSet& dados, const QString& coluna)
{
    const platform::db::Field* campo = dados.FieldByName(coluna);
    QString texto = campo->AsString();
    if (!campo->IsNull() && platform::db::IsNumeric(campo->DataType()))
        texto.replace(u'.', u',');
    return texto;
}

// Walks kPosicoes in order and joins what the sources return. That order is the key's format:
// ComparaChavesHomologacao relies on it to pair the values and to name them.
QString MontaChaveHomologacaoBoleto(const FontesChave& f)
{
    QStringList partes;
    // p has to be a reference: the Agencia case recognises its first entry by address, which a
    // copy would never match.
    for (const Posicao& p : kPosicoes) {
        const QString coluna = QString::fromLatin1(p.coluna);
        switch (p.fonte) {
        case Fonte::Boleto:
            partes << f.boleto(coluna);
            break;
        case Fonte::Financeiro:
            partes << f.financeiro(coluna);
            break;
        case Fonte::Vendas:
            partes << f.vendas(coluna);
            break;
        case Fonte::Observacao:
            partes << f.observacao;
            break;
        case Fonte::Posto:
            partes << f.postoAgencia;
            break;
        case Fonte::Agencia:
            // The six values come joined; they take their six positions at the first.
            if (&p == &kPosicoes[46])
                partes << f.dadosAgencia;
            break;
        }
    }
    // The list has 53 parts, 52 single values plus dadosAgencia, which gives 52 separators. The
    // five inside dadosAgencia bring them to 57, hence 58 fields. It must carry all five even
    // around empty values, or the later positions shift.
    return partes.join(u'|');
}

ComparacaoChaves ComparaChavesHomologacao(const QStringList& armazenados, const QStringList& atuais)
{
    ComparacaoChaves r;
    // Once the sizes differ the positions no longer correspond, so only the counts are reported.
    // They count separators, one less than the fields: 58 stored against 57 current gives "57" and
    // "56".
    if (armazenados.size() != atuais.size()) {
        r.quantidadeAlterada = true;
        r.divergencias << DivergenciaChave{QString::fromUtf8(kRotuloQuantidadeAlterada), QString::number(armazenados.size() - 1),
                                           QString::number(atuais.size() - 1)};
        return r;
    }
    // The sizes are equal here, so the test against atuais also bounds armazenados, and the
    // constant keeps i inside kPosicoes. Values compare as text: "12,5" and "12,50" are a
    // divergence.
    for (int i = 0; i < kCamposChaveHomologacao && i < atuais.size(); ++i)
        if (armazenados[i] != atuais[i])
            r.divergencias << DivergenciaChave{QString::fromUtf8(kPosicoes[i].rotulo), armazenados[i], atuais[i]};
    return r;
}

// Returns the live row, not a copy; a caller that needs its values after the check has to copy
// them during it.
const THomologacaoBoleto& HomologacaoBoletoAtual() { return Atual(); }

void ValidaChaveHomologacaoBoleto(const platform::db::DataSet& boleto, const FontesChave& fontes)
{
    // Declared before the first return so that the exits below, an exception included, all empty
    // the shared row.
    const LimpaAoSair limpa;
    // This return comes before the delete, so without a current boleto the divergences of the
    // previous check remain and are still counted.
    if (boleto.IsEmpty() || boleto.Eof())
        return;
    ApagaDivergenciasHomologacao();
    LimpaHomologacaoBoleto();

    const auto* correspondente = boleto.FieldByName("SEQ_CONTA_CORRESPONDENTE");
    // The correspondent account takes precedence: the homologation row is looked up under it when
    // the boleto has one, and under the default account otherwise.
    const QVariant conta = correspondente->IsNull() ? boleto.FieldByName("SEQ_CONTA_CORRENTE_DEFAULT")->Value() : correspondente->Value();
    THomologacaoBoleto& h = Atual();
    // Without a homologation row nothing is stored or compared, and as the table was emptied
    // above, no divergence is reported.
    if (!CarregaHomologacaoBoleto(h, conta, boleto.FieldByName("ID_ESPECIE_COBRANCA")->Value()))
        return;
    // Set only after the load, because CarregaHomologacaoBoleto resets the same object that h
    // refers to.
    h.Sequencial_titulo_receber = boleto.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsDecimal().ToDouble();

    // An empty version or "0" is treated as version 1. This changes only the row in memory;
    // GravaChaveHomologacao writes it back while the account is in homologation.
    if (h.Versao_chave_boleto.isEmpty() || h.Versao_chave_boleto == QLatin1String("0"))
        h.Versao_chave_boleto = QStringLiteral("1");
    // The plain key is kept beside the enciphered one because the two branches below need
    // different forms: storing takes the cipher, comparing takes the plain text.
    const QString chave = h.Versao_chave_boleto == QLatin1String("1") ? MontaChaveHomologacaoBoleto(fontes) : QString();
    const QString cifrada = chave.isEmpty() ? QString() : Criptografa(QStringLiteral("E"), chave, QString());

    const QString homologado = Texto(h.Homologado);
    // A null homologado reads as empty here and counts as in homologation, just like "0"; another
    // value leads to the comparison.
    if (homologado.isEmpty() || homologado == QLatin1String("0")) {
        // The key is committed before the message opens, so the transaction does not stay open
        // while the user reads it.
        GravaChaveHomologacao(cifrada);
        platform::ui::MessageBox(QStringLiteral("ATENÇÃO! Conta Corrente em Homologação!"), QStringLiteral(".:: Advertência ::."),
                                 platform::ui::MB_OK | platform::ui::MB_ICONWARNING);
    } else {
        VerificaDivergenciaChave(chave);
    }
}

bool ExisteDivergenciaHomologacao()
{
    Query q(&BancoCompartilhado());
    q.SQL().SetText(QStringLiteral("SELECT count(*) AS quantidade FROM korva_fin.divergencia_homologacao_boleto"));
    // A count(*) without grouping returns one row even for an empty table, so the field can be
    // read without testing IsEmpty() first.
    q.Open();
    return q.FieldByName("QUANTIDADE")->AsInteger() > 0;
}

}  // namespace korva::impressao::homologacao
