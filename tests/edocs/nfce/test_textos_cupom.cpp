// Every text the coupon and CF-e SAT operations show, compared letter by
// letter with the quoted text (typos kept): one table per area, each row
// reached through the real operation on the till's connection against the
// fake manager. Tape lines carry the log's three blanks of indent.
#include "tests/edocs/sat/SATFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/edocs/nfce/FitaCupom.h"
#include "src/foundation/core/ArquivoTemporario.h"
#include "tests/support/FalhaInjetada.h"

#include <QDir>
#include <QFile>

#include <functional>
#include <vector>

using namespace korva::edoc;
using platform::ui::testing::ScriptedDialogs;

namespace {

// The text is held as a function, not a value, so the operation runs only when its row is checked.
// Rows can therefore build on what an earlier row left on the tape, in the database or in the fake
// manager.
struct Texto {
    const char* caso;
    std::function<QString()> mostrado;
    QString esperado;
};

// The helpers return text instead of asserting, so a row can be a single expression. When nothing
// was thrown, shown or found they return a marker in angle brackets, which matches no expected
// text and shows up in the failure output.
class TextosCupomTest : public teste_edoc::SATFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first, since the statements and replies below work on the database
        // and the fake manager it provides.
        SATFixture::SetUp();
        // 1005: authorised before PDV 10's cash closing; an active payment
        // form of code 05.
        Executa(QStringLiteral(R"SQL(
UPDATE korva_pdv.cupom SET criacao_data = TIMESTAMP '2024-05-10 09:40:00' WHERE id_cupom BETWEEN 1001 AND 1004;
INSERT INTO korva_pdv.cupom (id_cupom, codigo_empresa, sequencial_pdv, numero_cupom, situacao, chave_acesso,
                             tipo_emissao_nfce, data_emissao, criacao_data, situacao_cupom_ignorado) VALUES
    (1005, 1, 10, 1005, 'A', '%1', 1, TIMESTAMP '2024-05-10 06:00:00', TIMESTAMP '2024-05-10 06:00:00', 'N');
UPDATE korva_pdv.pdv SET ativo = 1, modo_integracao = 'ONLINE' WHERE sequencial_pdv IN (10, 11);
)SQL")
                    .arg(Chave('1', 1005)));
        // Both cancellation paths get a successful event reply here, so a cancellation row only
        // scripts what differs from success. A test that needs a refusal replaces the reply for
        // that path.
        manager_.Responde("/ManagerAPIWeb/nfce/cancela", "135240000000999|135|Evento registrado e vinculado a NFC-e");
        manager_.Responde("/ManagerAPIWeb/nfe/cancela", "135240000000999|135|Evento registrado e vinculado a NF-e");
        // The set-up runs after the update of the tills, so the window is configured with both of
        // them active and online.
        Configura();
    }

    // Rows run strictly in table order, and many depend on it. EXPECT_EQ lets the table go on
    // after a mismatch, so one failing row can drag along the rows that read the same tape; look
    // at the first failure first.
    static void Confere(const std::vector<Texto>& tabela)
    {
        for (const Texto& t : tabela) {
            SCOPED_TRACE(t.caso);
            EXPECT_EQ(t.mostrado(), t.esperado);
        }
    }

    // Only platform::Exception is turned into text; another exception type escapes and fails the
    // test. The marker for "nothing thrown" is also compared by the SAT consultation helper, so
    // the two must change together.
    static QString Falha(const std::function<void()>& f)
    {
        try {
            f();
        } catch (const platform::Exception& e) {
            return e.Message();
        }
        return QStringLiteral("<nada>");
    }

    // The tape's line holding Trecho, as a whole.
    QString Linha(const QString& Trecho) const
    {
        // The first matching line wins and is returned whole, so its indent is compared too. Where
        // a fragment could occur twice, the tape has to be cleared before the operation.
        for (const QString& l : fita::Linhas(&fita_))
            if (l.contains(Trecho))
                return l;
        return QStringLiteral("<sem linha: ") + Trecho + QLatin1Char('>');
    }

    // The one box text shown while f runs; a question is answered No.
    static QString Caixa(const std::function<void()>& f, bool Pergunta = false)
    {
        // The scripted dialogs must live for the whole of f, because they stand in for the boxes
        // that f opens.
        ScriptedDialogs dialogos;
        if (Pergunta)
            dialogos->Answer(platform::ui::mrNo);
        // An operation may show its box and then abort. The abort is swallowed so that the box
        // text can still be read; other exceptions pass through.
        try {
            f();
        } catch (const platform::EAbort&) {
        }
        // Only the first box is returned, so a second one would go unnoticed here.
        return dialogos->Texts().value(0, QStringLiteral("<sem caixa>"));
    }

    // The settings row refused with Coluna blank, then put back.
    QString RecusaComEmBranco(const char* Coluna)
    {
        const QString coluna = QString::fromLatin1(Coluna);
        // The old value is read before the column is blanked, because it is needed to restore the
        // row for the next setting's check.
        const QString antes =
            Valor(QStringLiteral("SELECT %1 FROM korva_pdv.parametros WHERE codigo_empresa = 1").arg(coluna));
        // Three blanks instead of an empty string: the set-up has to treat a value made only of
        // spaces as not configured.
        Executa(QStringLiteral("UPDATE korva_pdv.parametros SET %1 = '   ' WHERE codigo_empresa = 1").arg(coluna));
        const QString m = Falha([&] { Configura(); });
        // Dollar quoting lets the old value contain apostrophes without escaping. Both arguments
        // go into one arg call, so a "%1" inside the old value is not expanded a second time.
        // Falha has caught the refusal, so this line is reached when the set-up throws.
        Executa(QStringLiteral("UPDATE korva_pdv.parametros SET %1 = $v$%2$v$ WHERE codigo_empresa = 1").arg(coluna, antes));
        return m;
    }

    // Scripts a consultation reply with the given key, reason and status; the remaining fields are
    // fixed. The reply belongs to one path, so NF-e rows must pass theirs or the operation will
    // not see it.
    void ConsultaResponde(const QString& Chave, const QString& Motivo, const QString& Situacao,
                          const char* Caminho = "/ManagerAPIWeb/nfce/consulta")
    {
        manager_.Responde(Caminho, CupomFixture::Consulta(Chave, Motivo, Situacao,
                                            QStringLiteral("N||10/05/2024 10:00:05|09/05/2024 08:01:00|1004|1|"
                                                           "135240000001234|")));
    }

    // Brings the coupons that the cancellation rows use back to authorised, with no trace of an
    // earlier cancellation. Without it a second cancellation of 1004 would be refused for its
    // status and never reach the text under test. The tape is emptied too, so Linha cannot find an
    // older row's line.
    void Limpa()
    {
        fita_.clear();
        Executa(QStringLiteral("UPDATE korva_pdv.cupom SET situacao = 'A', cancelamento_data = NULL, "
                               "cancelamento_motivo = NULL, cancelamento_protocolo = NULL WHERE id_cupom IN (1004, 1005, 5002, 5003)"));
    }

};

// Set-up, tape log and server date. The six settings' refusals are also
// checked in their order where the set-up is tested.
TEST_F(TextosCupomTest, ConfiguracaoLogEDataDoServidor)
{
    // Each of the six refusals restores its column before the next row runs, so only one setting
    // is blank at a time and the message can be tied to it.
    Confere({
        {"host", [&] { return RecusaComEmBranco("edoc_host"); }, QStringLiteral("Atenção! Host não configurado!")},
        {"porta", [&] { return RecusaComEmBranco("edoc_porta"); }, QStringLiteral("Atenção! Porta não configurada!")},
        {"grupo", [&] { return RecusaComEmBranco("edoc_grupo"); }, QStringLiteral("Atenção! Grupo não configurado!")},
        {"usuário", [&] { return RecusaComEmBranco("edoc_usuario"); },
         QStringLiteral("Atenção! Usuario não configurado!")},
        {"senha", [&] { return RecusaComEmBranco("edoc_senha"); }, QStringLiteral("Atenção! Senha não configurada!")},
        {"delimitador", [&] { return RecusaComEmBranco("edoc_delimitador"); },
         QStringLiteral("Atenção! Delimitador não configurado!")},
        {"log que o banco recusa",
         [&] {
             // Writes to the coupon table fail while this object is in scope, which makes the
             // log's own database step raise the error.
             korva::test::FalhaInjetada falha(*conexaoCupom_, QStringLiteral("korva_pdv.cupom"));
             const QString prefixo = QStringLiteral("Ocorreu o seguinte erro ao tentar gerar o log no banco de dados: ");
             // The database's own wording follows the prefix, so the message is cut to the prefix
             // length and only the fixed part is compared.
             return Falha([&] { janela_->RegistrarLogNFCe(QStringLiteral("linha"), &fita_, 1001); }).left(prefixo.size());
         },
         QStringLiteral("Ocorreu o seguinte erro ao tentar gerar o log no banco de dados: ")},
        {"data do servidor",
         [&] {
             // The test clock is a session setting, and 'x' cannot be read as a timestamp, so
             // fetching the server date fails. With false as third argument the value outlasts the
             // transaction, which is why it must be put back by hand.
             conexaoCupom_->Execute(QStringLiteral("SELECT set_config('korva.agora', 'x', false)"));
             const QString m = Falha([&] { janela_->fDataServidor(); });
             // Restored before returning, since the rows after this one run on the same
             // connection. Falha has already caught the error, so the line is reached.
             conexaoCupom_->Execute(QStringLiteral("SELECT set_config('korva.agora', '2024-05-10 10:00:00', false)"));
             return m;
         },
         QStringLiteral("Erro ao buscar a Data Servidor")},
        {"motivo de contingência sem o do PDV",
         [&] { return janela_->ParametroCupom(QStringLiteral("CONTINGENCIA_MOTIVO")); },
         QStringLiteral("Contingência OFFLINE configurada automaticamente pelo sistema")},
    });
}

// Resolve, resend, consult and discard.
TEST_F(TextosCupomTest, ResolveReenvioConsultaEDescarte)
{
    const QString chave1001 = Chave('1', 1001), chave1002 = Chave('1', 1002);
    // The tape is cleared before the operation and not after it, so the rows that follow can still
    // look for other lines of the same run.
    const auto resolve = [&](int id, const QString& chave) {
        fita_.clear();
        janela_->ResolverNFCe(id, chave, &fita_, TTipoEnvioNFCe::teNFCE);
    };
    const auto reenvia = [&](int id) {
        fita_.clear();
        janela_->ReenviarNFCe(id, &fita_, {}, QStringLiteral("caixa"), TTipoEnvioNFCe::teNFCE, 0, fonte_);
    };
    // Returns the result as well as writing to the tape: some rows check descricaoRetorno, others
    // the lines left behind.
    const auto consulta = [&](TTipoEnvioNFCe tipo) {
        fita_.clear();
        return janela_->ConsultarNFCe(1004, Chave('1', 1004), &fita_, tipo);
    };
    Confere({
        {"consultando",
         [&] {
             // The manager reports the coupon as already authorised, so it cannot be resolved.
             // This one run yields both the "Consultando" line and, in the next row, the refusal.
             ConsultaResponde(chave1002, QStringLiteral("Autorizado"), QStringLiteral("AUTORIZADA"));
             resolve(1002, chave1002);
             return Linha(QStringLiteral("Consultando a"));
         },
         QStringLiteral("   Consultando a NFCe...")},
        {"não resolvível", [&] { return Linha(QStringLiteral("Somente os Cupons")); },
         QStringLiteral("   Somente os Cupons com a situação em: Processamento, Registrado, Enviado ou Recebido podem ser "
                        "resolvidos!")},
        {"resolvendo",
         [&] {
             // With the status still in process the refusal no longer applies, and the operation
             // goes on to the resolve request, which needs a reply of its own.
             ConsultaResponde(chave1002, QStringLiteral("Lote em processamento"), QStringLiteral("P"));
             manager_.Responde("/ManagerAPIWeb/nfce/resolve", "OK");
             resolve(1002, chave1002);
             return Linha(QStringLiteral("Resolvendo"));
         },
         QStringLiteral("   Resolvendo...")},
        {"autorizado lá e não aqui",
         [&] {
             // The manager knows 1001 as authorised while the database does not, so resending
             // updates the local status. The next row reads the closing line of this same run.
             ConsultaResponde(chave1001, QStringLiteral("Autorizado"), QStringLiteral("AUTORIZADA"));
             reenvia(1001);
             return Linha(QStringLiteral("AUTORIZADO na SEFAZ"));
         },
         QStringLiteral("   O Cupom está AUTORIZADO na SEFAZ e no sistema não. Será feita a atualização da situação no "
                        "sistema.")},
        {"atualização", [&] { return Linha(QStringLiteral("Atualização")); }, QStringLiteral("   Atualização realizada!")},
        {"cancelado lá e não aqui",
         [&] {
             // The previous resend updated the status of 1001. Setting 'D' makes the two sides
             // differ again, which the message about a coupon cancelled only at SEFAZ requires.
             Executa(QStringLiteral("UPDATE korva_pdv.cupom SET situacao = 'D' WHERE id_cupom = 1001"));
             ConsultaResponde(chave1001, QStringLiteral("Cancelamento homologado"), QStringLiteral("CANCELADA"));
             reenvia(1001);
             return Linha(QStringLiteral("CANCELADO na SEFAZ"));
         },
         QStringLiteral("   O Cupom está CANCELADO na SEFAZ e no sistema não. Será feita a atualização da situação no "
                        "sistema.")},
        {"motivo do cancelamento achado",
         [&] { return Valor("SELECT cancelamento_motivo FROM korva_pdv.cupom WHERE id_cupom = 1001"); },
         QStringLiteral("Cancelamento da NFCe")},
        {"desconhecido e ignorado",
         [&] {
             // The coupon needs this pair of values together with the empty consultation reply
             // below: the manager knows nothing of it, and the resend ends by voiding it.
             Executa(QStringLiteral("UPDATE korva_pdv.cupom SET situacao = 'I', situacao_cupom_ignorado = 'N' "
                                    "WHERE id_cupom = 1001"));
             manager_.Responde("/ManagerAPIWeb/nfce/consulta", "");
             reenvia(1001);
             return Linha(QStringLiteral("ANULADA"));
         },
         QStringLiteral("   Documento Não encontrado. Cupom foi ANULADA")},
        {"consultando a NFCe",
         [&] {
             // This reply also serves the waiting, closing and code 100 rows. Its reason says
             // "NF-e" while the expected description says "NFCe", so the description shown is not
             // the manager's reason copied over.
             ConsultaResponde(Chave('1', 1004), QStringLiteral("Autorizado o uso da NF-e"), QStringLiteral("AUTORIZADA"));
             consulta(TTipoEnvioNFCe::teNFCE);
             return Linha(QStringLiteral("Consultando NFCe"));
         },
         QStringLiteral("   Consultando NFCe...")},
        {"aguardando", [&] { return Linha(QStringLiteral("Aguardando")); },
         QStringLiteral("      Aguardando retorno da SEFAZ...")},
        {"término", [&] { return Linha(QStringLiteral("Término")); }, QStringLiteral("   Término da Consulta.")},
        {"autorizado NFC-e (100)", [&] { return consulta(TTipoEnvioNFCe::teNFCE).descricaoRetorno; },
         QStringLiteral("Autorizado o uso da NFCe")},
        {"autorizado fora do prazo (150)",
         [&] {
             // Written out by hand because the helper takes no status code. The third field is 150
             // instead of 100, and that adds the words about the late authorisation to the
             // description.
             manager_.Responde("/ManagerAPIWeb/nfce/consulta",
                               "135240000000777|" + Chave('1', 1004).toStdString()
                                   + "|150|Autorizado fora de prazo|AUTORIZADA|N||||1004|1||");
             return consulta(TTipoEnvioNFCe::teNFCE).descricaoRetorno;
         },
         QStringLiteral("Autorizado o uso da NFCe, Autorização Fora Do Prazo")},
        {"autorizado NF-e",
         [&] {
             // The same coupon is consulted as an NF-e, which goes to another path. The reply set
             // earlier for the NFC-e path does not apply, so this one is scripted separately.
             ConsultaResponde(Chave('1', 1004), QStringLiteral("Autorizado"), QStringLiteral("AUTORIZADA"),
                              "/ManagerAPIWeb/nfe/consulta");
             return consulta(TTipoEnvioNFCe::TeNFE).descricaoRetorno;
         },
         QStringLiteral("Autorizado o uso da NFe")},
        {"descartando",
         [&] {
             // Cleared so that the line found comes from this discard and not from the
             // consultations above.
             fita_.clear();
             janela_->DescartarNFCe(1001, chave1001, &fita_, TTipoEnvioNFCe::teNFCE);
             return Linha(QStringLiteral("Descartando"));
         },
         QStringLiteral("      Descartando NFCe...")},
        {"descarte recusado",
         [&] {
             // A reply starting with EXCEPTION becomes a thrown error. Its class and message are
             // joined by a blank: "EspdManException|Nota inexistente" is shown as
             // "EspdManException Nota inexistente".
             manager_.Responde("/ManagerAPIWeb/nfce/descarta", "EXCEPTION|EspdManException|Nota inexistente");
             return Falha([&] { janela_->DescartarNFCe(1001, chave1001, &fita_, TTipoEnvioNFCe::teNFCE); });
         },
         QStringLiteral("Problemas ao descartar no Manager e-Doc! EspdManException Nota inexistente")},
    });
}

// Cancellation (the voiding shows no text of its own).
TEST_F(TextosCupomTest, Cancelamento)
{
    // Returns the box text, which the refusal rows compare. The rows about a successful
    // cancellation ignore it and read the tape instead.
    const auto cancela = [&](int id, TTipoEnvioNFCe tipo = TTipoEnvioNFCe::teNFCE) {
        return Caixa([&] {
            janela_->CancelarNFCe(id, Chave('1', id), QStringLiteral("Desistência"), &fita_, QStringLiteral("caixa"),
                                  tipo);
        });
    };
    Confere({
        {"cancelado",
         [&] {
             Limpa();
             // The consultation reports the coupon as cancelled, which agrees with the event reply
             // from the set-up. The next row reads its line from this same run.
             ConsultaResponde(Chave('1', 1004), QStringLiteral("Cancelamento homologado"), QStringLiteral("CANCELADA"));
             cancela(1004);
             return Linha(QStringLiteral("Cancelando"));
         },
         QStringLiteral("   Cancelando NFCe...")},
        {"evento", [&] { return Linha(QStringLiteral("Evento")); },
         QStringLiteral("      Evento Registrado e Vinculado a NFCe!")},
        {"não autorizado", [&] { return cancela(1001); },
         QStringLiteral("Atenção! Somente é permitido cancelar uma nota fiscal de consumidor eletrônica na situação "
                        "\"Autorizada\"!")},
        {"caixa fechado",
         [&] {
             // Coupon 1005 has to be authorised again here, or the status check would answer
             // before the cash closing check.
             Limpa();
             return cancela(1005);
         },
         QStringLiteral("Ocorreu um erro durante o cancelamento do Cupom! Fechamento de caixa já realizado.")},
        {"protocolo que o banco recusa",
         [&] {
             Limpa();
             // The condition limits the failure to the write that stores the protocol. Other
             // updates of the coupon still pass, so the cancellation gets as far as saving its
             // result.
             korva::test::FalhaInjetada falha(*conexaoCupom_, QStringLiteral("korva_pdv.cupom"),
                                              QStringLiteral("NEW.cancelamento_protocolo IS NOT NULL"));
             const QString prefixo = QStringLiteral("Ocorreu um erro durante o cancelamento do Cupom! Ocorreu o "
                                                    "seguinte erro ao atualizar no banco de dados o XML de "
                                                    "cancelamento: ");
             // The expected text ends where the database's message begins, so the box text is cut
             // at that length.
             return cancela(1004).left(prefixo.size());
         },
         QStringLiteral("Ocorreu um erro durante o cancelamento do Cupom! Ocorreu o seguinte erro ao atualizar no "
                        "banco de dados o XML de cancelamento: ")},
        {"como NF-e",
         [&] {
             Limpa();
             // Cancelling as an NF-e consults the NF-e path, so the reply is scripted there; the
             // event reply for that path comes from the set-up.
             ConsultaResponde(Chave('1', 1004), QStringLiteral("Cancelamento homologado"), QStringLiteral("CANCELADA"),
                              "/ManagerAPIWeb/nfe/consulta");
             cancela(1004, TTipoEnvioNFCe::TeNFE);
             // Two lines of one run are joined with a slash, so a single row checks both the start
             // and the result of the NF-e cancellation.
             return Linha(QStringLiteral("Cancelando")) + QLatin1Char('/') + Linha(QStringLiteral("Evento"));
         },
         QStringLiteral("   Cancelando NFe.../      Evento Registrado e Vinculado a NFe!")},
    });
}

// Preview, second copy, e-mail and XML recovery.
TEST_F(TextosCupomTest, ImpressaoEmailEXml)
{
    const QString chave = Chave('1', 1004);
    // The recovery names the file after the access key inside the private temporary folder. The
    // path is worked out here both to compare the message and to delete the file afterwards.
    const QString arquivo = QDir(korva::PastaTemporariaPrivada()).filePath(chave + QStringLiteral(".xml"));
    manager_.Responde("/ManagerAPIWeb/nfe/imprime", "sem PDF");
    manager_.Responde("/ManagerAPIWeb/nfce/imprime", "Impresso");
    manager_.Responde("/ManagerAPIWeb/nfce/email", "E-mail enviado");
    // One helper covers both outcomes of the recovery. With pergunta set, the question about
    // viewing the file is answered No, so the file is not opened during the test.
    const auto xml = [&](const char* resposta, bool pergunta) {
        manager_.Responde("/ManagerAPIWeb/nfce/consulta", resposta);
        fita_.clear();
        return Caixa([&] { janela_->RecuperarXMLNFCe(chave, &fita_, 1004, TTipoEnvioNFCe::teNFCE); }, pergunta);
    };
    Confere({
        {"gerando PDF",
         [&] {
             fita_.clear();
             janela_->PreviewNFCe(chave, &fita_);
             return Linha(QStringLiteral("Gerando"));
         },
         QStringLiteral("     Gerando PDF...")},
        {"segunda via",
         [&] {
             Executa(QStringLiteral("UPDATE korva_pdv.pdv SET forma_impressao = 'E' WHERE sequencial_pdv = 10"));
             // The changed print mode is only picked up by running the set-up again, so this must
             // stand between the update and the print.
             Configura();
             janela_->ImprimirNFCe(chave, &fita_);
             // The request itself is checked, not a text on screen. The split is case-sensitive
             // and keeps what follows the first lower-case "impressora":
             // "x=impressora&Impressora=Caixa+1" would leave "&Impressora=Caixa+1".
             return QString::fromStdString(manager_.Pedidos().back().consulta).section(QStringLiteral("impressora"), 1);
         },
         QStringLiteral("&Impressora=Caixa+1&quantidade=1&TextoLivre=SEGUNDA%20VIA")},
        {"enviando e-mail",
         [&] {
             // The recipient line checked in the next row comes from this run as well, so the tape
             // must not be cleared between the two.
             fita_.clear();
             janela_->EnviarEmailNFCe(1004, QStringLiteral("ana@exemplo.com.br"), chave, &fita_, TTipoEnvioNFCe::teNFCE);
             return Linha(QStringLiteral("Enviando"));
         },
         QStringLiteral("   Enviando e-mail...")},
        {"enviado para", [&] { return Linha(QStringLiteral("enviado para")); },
         QStringLiteral("      E-mail enviado para: ana@exemplo.com.br")},
        {"pergunta do XML", [&] { return xml("<![CDATA[<nfeProc/>]]>", true); },
         QStringLiteral("Deseja visualizar o arquivo XML referente ao cupom nº 1004?")},
        {"recuperando", [&] { return Linha(QStringLiteral("Recuperando")); }, QStringLiteral("   Recuperando o xml...")},
        {"gerado em", [&] { return Linha(QStringLiteral("gerado em")); },
         QStringLiteral("      Arquivo xml gerado em: ") + arquivo},
        {"sem XML",
         [&] {
             // An empty reply leaves nothing to save, so no question is expected and none is
             // answered. The helper clears the tape first, which removes the lines of the
             // successful recovery.
             xml("", false);
             return Linha(QStringLiteral("Não foi possível"));
         },
         QStringLiteral("     Não foi possível recuperar o xml.")},
    });
    // The file outlives the fixture, so it is deleted here; a leftover could hide a later recovery
    // that writes nothing.
    QFile::remove(arquivo);
}

// Service status, mode switches and the issue type's log.
TEST_F(TextosCupomTest, StatusModoELogDoTipoDeEmissao)
{
    manager_.Responde("/ManagerAPIWeb/nfce/status", "AMBIENTE=Homologação|MODOATUAL=Normal|SCAN=0|NORMAL=1 - Ok");
    // Caixa has a defaulted second parameter; this wrapper fixes it, because the boxes in this
    // table ask nothing.
    const auto caixa = [&](const std::function<void()>& f) { return Caixa(f); };
    Confere({
        {"consultando o status",
         [&] {
             fita_.clear();
             janela_->ConsultarStatusNFCe(&fita_);
             return Linha(QStringLiteral("Status"));
         },
         QStringLiteral("   Consultando Status do Serviço...")},
        {"modo da NFC-e recusado",
         [&] {
             // The refusal appears in a box here instead of an exception reaching the caller. A
             // bare carriage return separates the heading from the manager's message and is part
             // of the comparison.
             manager_.Responde("/ManagerAPIWeb/nfce/modo", "EXCEPTION|EspdManException|Modo recusado");
             return caixa([&] { janela_->SetarModoManagerNFCe(QStringLiteral("5")); });
         },
         QStringLiteral("Problemas ao alterar Modo!\rEspdManException Modo recusado")},
        {"contingência da NF-e",
         [&] {
             // This reply stays in force for the next row, which switches back to normal on the
             // same path. Only the contingency text ends in a carriage return.
             manager_.Responde("/ManagerAPIWeb/nfe/modo", "OK");
             return caixa([&] { janela_->AlterarModoNFeParametros(QStringLiteral("FS-DA")); });
         },
         QStringLiteral("Modo de Emissão alterado com sucesso para Contingência FS-DA\r")},
        {"normal da NF-e", [&] { return caixa([&] { janela_->AlterarModoNFeParametros(QStringLiteral("Normal")); }); },
         QStringLiteral("Modo de Emissão alterado com sucesso para Normal")},
        {"log dos outros PDVs",
         [&] {
             // The change is made at till 10, but the row reads the log of till 11: the other till
             // gets an entry naming the one that caused it. The set-up made both active and
             // online. The two blanks before the number belong to the text.
             janela_->InserirLogTipoEmissao(10, 9, 1, 1, QStringLiteral("Queda da internet"), QStringLiteral("caixa"),
                                            QStringLiteral("OFFLINE"), TTipoConexao::tcDBE);
             return Valor("SELECT motivo FROM korva_pdv.pdv_log_tipo_emissao WHERE sequencial_pdv = 11");
         },
         QStringLiteral("Tipo Emissão Alterado pelo PDV:  10 Motivo: Queda da internet")},
    });
}

// The CF-e SAT client. Its parameter refusals are checked in their order
// where the client's rules are tested.
TEST_F(TextosCupomTest, ClienteSAT)
{
    // The sending errors share this heading, including its final carriage return, so each row adds
    // only its own detail.
    const QString envio = QStringLiteral("Ocorreu um erro ao enviar o CF-e ao SAT. Segue abaixo o erro retornado.\r");
    // Each call scripts a reply and sends an empty document through the client for 5001, so the
    // rows differ only in what the SAT answers.
    const auto envia = [&](const std::string& resposta) {
        manager_.Responde("/ManagerAPIWeb/nfce/envia", resposta);
        TNFCe cfe;
        return Falha([&] { Cliente(5001)->enviarCFESat(cfe, {}, nullptr); });
    };
    // A consultation may end in a description or an exception. The helper returns whichever came
    // out, so both kinds fit in one table; the marker from Falha tells that nothing was thrown.
    const auto consulta = [&](int id, const std::string& resposta) {
        manager_.Responde(Consulta(id), resposta);
        TRetornoManager r;
        const QString m = Falha([&] { r = Cliente(id)->ConsultarCFeSAT(); });
        return m == u"<nada>" ? r.descricaoRetorno : m;
    };
    // The fourth-from-nothing layout is fixed and only %1 varies, which is where the status code
    // goes. The rows below use 06000 for an authorised coupon and 07000 for a cancelled one.
    const std::string consultaDe = std::string(kChave) + "|x|%1|y|2024-05-10|09:58:07|000123|a|b|Emitido";
    const auto comStat = [&](const char* stat) {
        return QString::fromStdString(consultaDe).arg(QLatin1String(stat)).toStdString();
    };
    Confere({
        {"sem comunicação", [&] { return Falha([&] { Cliente(999); }); },
         QStringLiteral("Os parâmetros de comunicação do SAT não estão informados na Tela Parametros de PDV, aba SAT.")},
        {"envio sem retorno", [&] { return envia(""); },
         envio + QStringLiteral("Problema ao Enviar CFe ao SAT: O retorno não foi preenchido pelo SAT")},
        {"envio recusado", [&] { return envia("P1|K|06098|SAT em processamento"); },
         envio + QStringLiteral("Problema ao Enviar CFe ao SAT: P1|K|06098|SAT em processamento")},
        {"delimitador diferente", [&] { return envia("P1;K;06000;OK"); },
         envio + QStringLiteral("O Delimitador de arquivo, para documentos do tipo CFE, configurado no sitema está "
                                "diferente do Delimitador configurado no NeverStop, por favor verifique.")},
        {"TX2 que o banco recusa",
         [&] {
             // Only an update that fills txt2 fails, so the error comes from storing the TX2 after
             // the SAT has accepted the coupon, not from an earlier write.
             korva::test::FalhaInjetada falha(*conexaoCupom_, QStringLiteral("korva_pdv.cupom"),
                                              QStringLiteral("NEW.txt2 IS NOT NULL"));
             // The 25 extra characters are "Erro ao atualizar o TX2!" (24) plus its carriage
             // return; the database's wording after them is left out.
             return envia("P1|K|06000|OK").left(envio.size() + 25);
         },
         envio + QStringLiteral("Erro ao atualizar o TX2!\r")},
        {"consulta sem retorno", [&] { return consulta(5001, ""); },
         QStringLiteral("Problema ao Consultar CFe no SAT: O retorno não foi preenchido pelo SAT")},
        {"consulta sem registro", [&] { return consulta(5001, "Nenhum registro foi encontrado"); },
         QStringLiteral("O Cupom Consultado não foi encontrado no SAT.")},
        {"autorizado", [&] { return consulta(5004, comStat("06000")); },
         QStringLiteral("Autorizado o uso da CFe pelo SAT.")},
        {"cancelado", [&] { return consulta(5004, comStat("07000")); }, QStringLiteral("Cancelamento Homologado pelo SAT.")},
        {"cupom que o banco recusa",
         [&] {
             // The failure strikes only a write that leaves the coupon authorised, which is the
             // update that follows a 06000 reply.
             korva::test::FalhaInjetada falha(*conexaoCupom_, QStringLiteral("korva_pdv.cupom"),
                                              QStringLiteral("NEW.situacao = 'A'"));
             // 28 is the length of "Falha ao atualizar o cupom! " with its trailing blank, so the
             // database's own message is cut off.
             return consulta(5001, comStat("06000")).left(28);
         },
         QStringLiteral("Falha ao atualizar o cupom! ")},
        {"cancelamento recusado",
         [&] {
             // A refused cancellation comes back as a description, not as an exception, so Falha
             // is not needed. The code is set apart and the rest keeps its bar: "07007|Prazo
             // esgotado" becomes "07007: |Prazo esgotado".
             manager_.Responde("/ManagerAPIWeb/nfce/cancela", "PC1|07007|Prazo esgotado");
             return Cliente(5002)->CancelarCFESAT(QString::fromLatin1(kChave), QString()).descricaoRetorno;
         },
         QStringLiteral("\r Problema ao Cancelar CFe pelo SAT. \r07007: |Prazo esgotado")},
    });
}

// The CF-e SAT operations of the window.
TEST_F(TextosCupomTest, OperacoesSATDaJanela)
{
    // Scripted once ahead of the table, because both the sending row and the resending row work on
    // coupon 5001.
    RespondeAutorizado(5001);
    const auto cancela = [&](int id) {
        return Caixa([&] {
            janela_->CancelarCFe(id, QString::fromLatin1(kChave), QStringLiteral("Troca"), &fita_, QString(),
                                 TTipoEnvioNFCe::TeCFE);
        });
    };
    Confere({
        {"início",
         [&] {
             fita_.clear();
             // This single run writes all the lines up to "Término", and the next five rows only
             // search for them. Clearing the tape or moving a row in between would break them.
             janela_->EnviarCFeSAT(5001, &fita_, {}, TTipoEnvioNFCe::TeCFE);
             return Linha(QStringLiteral("Início"));
         },
         QStringLiteral("   Início do Envio da CFe ao SAT")},
        {"enviando", [&] { return Linha(QStringLiteral("Enviando")); }, QStringLiteral("      Enviando arquivo...")},
        {"aguardando", [&] { return Linha(QStringLiteral("Aguardando")); },
         QStringLiteral("      Aguardando retorno do SAT...")},
        {"processando", [&] { return Linha(QStringLiteral("Processando")); },
         QStringLiteral("      Processando retorno do SAT...")},
        {"autorizado", [&] { return Linha(QStringLiteral("Autorizado")); }, QStringLiteral("      Autorizado o uso da CFe")},
        {"término", [&] { return Linha(QStringLiteral("Término")); }, QStringLiteral("   Término do Envio da CFe ao SAT")},
        {"atualização no reenvio",
         [&] {
             // Cleared so that the update line is known to come from the resend and not from the
             // first sending.
             fita_.clear();
             janela_->ReenviarCFe(5001, &fita_, {}, QString(), TTipoEnvioNFCe::TeCFE);
             return Linha(QStringLiteral("Atualização"));
         },
         QStringLiteral("   Atualização realizada!")},
        {"cancelando",
         [&] {
             // Coupon 5002 must be authorised for the cancellation to start, and the tape empty
             // for the two lines read from this run.
             Limpa();
             manager_.Responde("/ManagerAPIWeb/nfce/cancela", "PC1|07000|Cupom cancelado");
             cancela(5002);
             return Linha(QStringLiteral("Cancelando"));
         },
         QStringLiteral("   Cancelando CFe...")},
        {"evento", [&] { return Linha(QStringLiteral("Evento")); }, QStringLiteral("      Evento Registrado e Vinculado a CFe!")},
        {"não autorizado", [&] { return cancela(5004); },
         QStringLiteral("Atenção! Somente é permitido cancelar um CFe-SAT na situação \"Autorizada\"!")},
        {"caixa fechado",
         [&] {
             // 5003 is put back to authorised so that the refusal comes from the closed cash
             // register and not from the coupon's status.
             Limpa();
             return cancela(5003);
         },
         QStringLiteral("Ocorreu um erro durante o cancelamento do Cupom! Fechamento de caixa já realizado.")},
    });
}

}  // namespace
