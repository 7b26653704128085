// The coupon's situations with the manager and the coupon log, as the
// resolve and resend use them (the send's unit shares these names).
#include "src/edocs/U_eDoc.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"

#include <QTextCursor>
#include <QTextEdit>

using korva::edoc::TRetornoManager;
using korva::edoc::TTipoEnvioNFCe;

namespace {

// Each situation block commits on its own on the coupon connection.
void ExecutaCupom(platform::db::Database& Banco, const QString& Sql,
                  const std::vector<std::pair<QString, QVariant>>& Params, const QString& Erro)
{
    try {
        platform::db::Transaction transacao(Banco);
        platform::db::Query q(&Banco);
        q.SQL() << Sql;
        for (const auto& [nome, valor] : Params)
            q.ParamByName(nome)->SetValue(valor);
        q.ExecSQL();
        transacao.Commit();
    } catch (const std::exception& erro) {
        throw platform::Exception(Erro + korva::edoc::TextoDoErro(erro));
    }
}

// The next field up to the delimiter; the rest when there is none.
QString ProximoCampo(QString& Resto, const QString& Delimitador)
{
    const qsizetype i = Delimitador.isEmpty() ? -1 : Resto.indexOf(Delimitador);
    QString campo;
    if (i < 0) {
        campo = Resto;
        Resto.clear();
    } else {
        campo = Resto.left(i);
        Resto.remove(0, i + Delimitador.size());
    }
    return campo;
}

// Upper case of the ASCII letters only; accented letters keep their case.
QString MaiusculaAscii(const QString& Texto)
{
    QString saida = Texto;
    for (QChar& c : saida)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    return saida;
}

}  // namespace

void TF_eDoc::RegistrarLogNFCe(const QString& Ocorrencia, QTextEdit* mmFita, double idCupom)
{
    using korva::edoc::TOrigemEnvio_Log;
    const bool gravar = Ocorrencia == u"Gravar";
    const bool armazena = (fOrigemEnvioNota != TOrigemEnvio_Log::oeGerenciadoreDOC || gravar) && idCupom > 0;
    if (armazena) {
        try {
            platform::db::Transaction transacao(BancoCupom());
            platform::db::Query q(&BancoCupom());
            if (mmFita) {
                QString texto = mmFita->toPlainText();
                if (fOrigemEnvioNota == TOrigemEnvio_Log::oeGerenciadoreDOC && gravar) {
                    platform::db::Query log(&BancoCupom());
                    log.SQL() << QStringLiteral("SELECT log_operacao_venda FROM korva_pdv.cupom WHERE id_cupom = :id");
                    log.ParamByName(QStringLiteral("id"))->SetAsFloat(idCupom);
                    log.Open();
                    const QString guardado = log.FieldByName(QStringLiteral("log_operacao_venda"))->AsString();
                    texto = guardado.isEmpty() ? texto : guardado + QLatin1Char('\n') + texto;
                }
                q.SQL() << QStringLiteral("UPDATE korva_pdv.cupom SET log_operacao_venda = :texto WHERE id_cupom = :id");
                q.ParamByName(QStringLiteral("texto"))->SetAsString(texto);
            } else {
                q.SQL() << QStringLiteral("UPDATE korva_pdv.cupom SET log_operacao_envio = :texto WHERE id_cupom = :id");
                q.ParamByName(QStringLiteral("texto"))->SetAsString(Ocorrencia);
            }
            q.ParamByName(QStringLiteral("id"))->SetAsFloat(idCupom);
            q.ExecSQL();
            transacao.Commit();
        } catch (const std::exception& erro) {
            throw platform::Exception(QStringLiteral("Ocorreu o seguinte erro ao tentar gerar o log no banco de dados: ")
                                      + korva::edoc::TextoDoErro(erro));
        }
    }
    if (mmFita && !gravar) {
        // At the end in the colour and style the tape has selected.
        QTextCursor cursor = mmFita->textCursor();
        if (!cursor.atEnd()) {
            const QTextCharFormat formato = mmFita->currentCharFormat();
            cursor.movePosition(QTextCursor::End);
            cursor.setCharFormat(formato);
        }
        if (!mmFita->document()->isEmpty())
            cursor.insertBlock();
        cursor.insertText(QStringLiteral("   ") + Ocorrencia);
        mmFita->setTextCursor(cursor);
    }
}

bool TF_eDoc::EnviarNFCe(double idCupom, QTextEdit* mmFita, const korva::edoc::TFormaEmissao&, TTipoEnvioNFCe,
                         korva::edoc::FonteTX2NFCe&)
{
    // The send itself comes with the coupon send's unit.
    RegistrarLogNFCe(QStringLiteral("O envio da NFCe não está disponível nesta versão."), mmFita, idCupom);
    return false;
}

QString TF_eDoc::descricaoSituacaoNFCe(const QString& Situacao)
{
    try {
        platform::db::Query q(&BancoCupom());
        q.SQL() << QStringLiteral(
            "SELECT substr(korva_pdv.descricao_situacao(CAST(:situacao AS varchar)), 1, 100) AS descricao");
        q.ParamByName(QStringLiteral("situacao"))->SetAsString(Situacao);
        q.Open();
        return q.FieldByName(QStringLiteral("descricao"))->AsString();
    } catch (const std::exception& erro) {
        platform::ui::MessageBox(QStringLiteral("Ocorreu o seguinte erro ao buscar a situação da NFCe:")
                                     + korva::edoc::TextoDoErro(erro),
                                 Caption(), platform::ui::MB_ICONWARNING);
        return {};
    }
}

TRetornoManager TF_eDoc::interpretarConsultaNFCe(const QString& Retorno, double idCupom)
{
    TRetornoManager r;
    r.id_documento = idCupom;
    const QString delimitador = Cliente().Delimitador();
    QString resto = Retorno;
    QString* campos[] = {&r.protocolo,        &r.chaveAcesso,      &r.codigoRetorno,   &r.descricaoRetorno,
                         &r.situacao,         &r.eMailEnviado,     &r.destinatariosEmail, &r.dataCancelamento,
                         &r.dataAutorizacao,  &r.numero_documento, &r.serie_documento, &r.protocoloCancelamento};
    for (QString* campo : campos)
        *campo = ProximoCampo(resto, delimitador);
    if (!resto.trimmed().isEmpty())
        r.xmlDestinatario = resto;
    r.digitoChaveAcesso = r.chaveAcesso.right(1);

    const QString situacao = MaiusculaAscii(r.situacao);
    if (situacao == u"AUTORIZADA")
        r.situacao = QStringLiteral("A");
    else if (situacao == u"CANCELADA")
        r.situacao = QStringLiteral("C");
    else if (situacao == u"DENEGADA")
        r.situacao = QStringLiteral("G");
    else if (situacao == u"REJEITADA" || situacao == u"INUTILIZADA")
        r.situacao = QStringLiteral("D");

    static const QStringList emProcessamento = {
        QStringLiteral("INDEVIDO"), QStringLiteral("EXISTE NFe JA AUTORIZADO"), QStringLiteral("LOTE EM PROCESSAMENTO"),
        QStringLiteral("DUPLICIDADE"), QStringLiteral("INVALIDCONTENTTYPE"), QStringLiteral("OPERATION TIMED OUT"),
        QStringLiteral("NAO CONSTA NA BASE DE DADOS DA SEFAZ"), QStringLiteral("NÃO CONSTA NA BASE DE DADOS DA SEFAZ"),
        QStringLiteral("ENVIADA"), QStringLiteral("ENVIADO")};
    const QString descricao = MaiusculaAscii(r.descricaoRetorno);
    bool processamento = false;
    for (const QString& texto : emProcessamento)
        processamento = processamento || descricao.contains(MaiusculaAscii(texto));
    if (processamento)
        r.situacao = QStringLiteral("P");
    else if (descricao.contains(QLatin1String("NULL")) && !r.situacao.startsWith(u'A') && !r.situacao.startsWith(u'C')
             && !r.situacao.startsWith(u'G'))
        r.situacao = QStringLiteral("P");
    if (!r.situacao.isEmpty())
        r.descricaoSituacao = descricaoSituacaoNFCe(r.situacao);
    return r;
}

void TF_eDoc::tratarSituacaoNFCe(const TRetornoManager& Retorno, QTextEdit* mmFita, TTipoEnvioNFCe TipoEnvio)
{
    const QString& s = Retorno.situacao;
    const double id = Retorno.id_documento;
    if (s == u"A") {
        setarSituacaoNFCeAutorizada(Retorno);
    } else if (s == u"G") {
        setarSituacaoNFCeAutorizada(Retorno);
        setarSituacaoNFCeDenegada(id);
    } else if (s == u"P") {
        setarSituacaoNFCeProcessamento(id);
    } else if (s == u"D") {
        DescartarNFCe(id, Retorno.chaveAcesso, mmFita, TipoEnvio);
        setarSituacaoNFCeDigitacao(id);
    } else if (s.isEmpty() || s == u"R" || s == u"ENVIADA" || s == u"RECEBIDA" || s == u"REGISTRADA") {
        setarSituacaoNFCeDigitacao(id);
    }
}

void TF_eDoc::setarSituacaoNFCeAutorizada(const TRetornoManager& Retorno)
{
    ExecutaCupom(BancoCupom(),
                 QStringLiteral("UPDATE korva_pdv.cupom SET situacao = 'A', numero_protocolo = :protocolo, "
                                "data_autorizacao = coalesce(to_timestamp(nullif(:data_autorizacao, ''), "
                                "'DD/MM/YYYY HH24:MI:SS'), korva.agora()), chave_acesso = :chave "
                                "WHERE id_cupom = :id_cupom"),
                 {{QStringLiteral("protocolo"), Retorno.protocolo},
                  {QStringLiteral("data_autorizacao"), Retorno.dataAutorizacao.trimmed()},
                  {QStringLiteral("chave"), Retorno.chaveAcesso},
                  {QStringLiteral("id_cupom"), Retorno.id_documento}},
                 QStringLiteral("Ocorreu o seguinte erro ao atualizar a NFCe com autorizada: "));
}

namespace {

void SetaSituacao(platform::db::Database& Banco, double Id, const char* Situacao, const QString& Erro)
{
    ExecutaCupom(Banco, QStringLiteral("UPDATE korva_pdv.cupom SET situacao = :situacao WHERE id_cupom = :id_cupom"),
                 {{QStringLiteral("situacao"), QString::fromLatin1(Situacao)}, {QStringLiteral("id_cupom"), Id}},
                 Erro + QLatin1Char('\r'));
}

}  // namespace

void TF_eDoc::setarSituacaoNFCeDenegada(double idCupom)
{
    SetaSituacao(BancoCupom(), idCupom, "G", QStringLiteral("Problemas ao setar a situação da NFCe para Denegada!"));
}

void TF_eDoc::setarSituacaoNFCeProcessamento(double idCupom)
{
    SetaSituacao(BancoCupom(), idCupom, "P",
                 QStringLiteral("Problemas ao setar a situação da NFCe para Em Processamento!"));
}

void TF_eDoc::setarSituacaoNFCeDigitacao(double idCupom)
{
    SetaSituacao(BancoCupom(), idCupom, "D", QStringLiteral("Problemas ao setar a situação da NFCe para Digitação"));
}

void TF_eDoc::setarSituacaoNFCeNaoTransmitida(double idCupom)
{
    SetaSituacao(BancoCupom(), idCupom, "B",
                 QStringLiteral("Problemas ao setar a situação da NFCe para Não Transmitido"));
}
