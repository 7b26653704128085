// The coupon cancellation, number voiding, printing, e-mail and XML recovery
// driven as the point of sale drives them: the real window on the till's own
// connection against the fake manager.
#include "tests/edocs/CupomFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/edocs/api/CancelamentoImpressaoCupomPDV.h"
#include "src/edocs/nfce/FitaCupom.h"
#include "src/foundation/core/ArquivoTemporario.h"
#include "src/foundation/forms/RotinasArquivos.h"
#include "tests/support/FalhaInjetada.h"

#include <QDir>
#include <QFile>
#include <QTextBlock>
#include <QTextDocument>

#include <chrono>
#include <thread>

using namespace korva::edoc;
using platform::ui::testing::ScriptedDialogs;

namespace {

const QString kAvisoNaoAutorizado = QStringLiteral(
    "Atenção! Somente é permitido cancelar uma nota fiscal de consumidor eletrônica na situação \"Autorizada\"!");
// Start of the error box; the cause is appended straight after the trailing space, as in
// kErroCancelamento + "Fechamento de caixa já realizado."
const QString kErroCancelamento = QStringLiteral("Ocorreu um erro durante o cancelamento do Cupom! ");

// What the run handed to the desktop instead of opening or printing it.
class ShellGravado : public korva::ShellArquivos {
public:
    // Returning true tells the caller that the desktop took the file, so the code goes on as after
    // a success.
    bool Abre(const QString& caminho) override
    {
        abertos << caminho;
        return true;
    }
    bool Imprime(const QString& caminho) override
    {
        impressos << caminho;
        return true;
    }
    QStringList abertos, impressos;
};

// Besides the fixture's coupons: 1005 authorised but made before PDV 10's
// cash closing of 10/05/2024 07:00, 1006 already cancelled; coupon 1004
// (A, made at 08:00) has two receipts sent, and an active payment form of
// SEFAZ code 05 exists.
class CancelamentoCupomTest : public teste_edoc::CupomFixture {
protected:
    void SetUp() override
    {
        CupomFixture::SetUp();
        // The UPDATE runs before the INSERT, otherwise it would move 1005 from 06:00 to 08:00 and
        // past its closing. Till 10 closed at 07:00, so 1005 falls before the closing and 1004 and
        // 1006 after it; till 11's closing at 09:00 is there to show that another till's is
        // ignored. Receipt 3 belongs to coupon 1001 and shows whether a cancellation of 1004
        // reaches too far.
        Executa(QStringLiteral(R"SQL(
TRUNCATE korva_pdv.fechamento, korva_pdv.forma_pagamento, korva_pdv.cupom_recebimento;
UPDATE korva_pdv.cupom SET criacao_data = TIMESTAMP '2024-05-10 08:00:00';
INSERT INTO korva_pdv.cupom (id_cupom, codigo_empresa, sequencial_pdv, numero_cupom, situacao, chave_acesso,
                             tipo_emissao_nfce, data_emissao, criacao_data) VALUES
    (1005, 1, 10, 1005, 'A', '%1', 1, TIMESTAMP '2024-05-10 06:00:00', TIMESTAMP '2024-05-10 06:00:00'),
    (1006, 1, 10, 1006, 'C', '%2', 1, TIMESTAMP '2024-05-10 06:00:00', TIMESTAMP '2024-05-10 08:00:00');
INSERT INTO korva_pdv.fechamento (sequencial_fechamento, sequencial_pdv, data_fechamento) VALUES
    (1, 10, TIMESTAMP '2024-05-10 07:00:00'), (2, 11, TIMESTAMP '2024-05-10 09:00:00');
INSERT INTO korva_pdv.forma_pagamento (id_forma_pagamento, descricao, codigo_forma_pgto_sefaz, ativo) VALUES
    (1, 'Dinheiro', '01', 1), (5, 'Crédito loja', '05', 1);
INSERT INTO korva_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, id_forma_pagamento, valor,
                                         recebimento_enviado) VALUES
    (1, 1004, 1, 10.00, 1), (2, 1004, 5, 5.00, 1), (3, 1001, 1, 3.00, 1);
)SQL")
                    .arg(Chave('1', 1005), Chave('1', 1006)));
        Configura();
        // Both cancel routes accept by default. The consult has no reply here, so a test that gets
        // that far scripts it through ConsultaResponde; a later Responde for the same path takes
        // the place of the earlier one.
        manager_.Responde("/ManagerAPIWeb/nfce/cancela", "135240000000999|135|Evento registrado e vinculado a NFC-e");
        manager_.Responde("/ManagerAPIWeb/nfe/cancela", "135240000000999|135|Evento registrado e vinculado a NF-e");
    }

    // The consult after the cancel, in the situation given.
    void ConsultaResponde(const char* caminho, const QString& situacao)
    {
        // The reply carries the key of 1004, so it serves that coupon only. Its protocol ends in
        // 1234 while the cancel reply's ends in 0999, which lets a test see which of the two was
        // stored.
        manager_.Responde(caminho, Consulta(Chave('1', 1004), QStringLiteral("Cancelamento homologado"), situacao,
                                            QStringLiteral("N||10/05/2024 10:00:05|09/05/2024 08:01:00|1004|1|"
                                                           "135240000001234|")));
    }

    QString Coluna(int id, const char* coluna)
    {
        // The column name goes into the SQL as it is, so pass a plain identifier. The marker
        // <nulo> keeps NULL apart from an empty text.
        return Valor(QStringLiteral("SELECT coalesce(%1::text, '<nulo>') FROM korva_pdv.cupom WHERE id_cupom = %2")
                         .arg(QString::fromLatin1(coluna))
                         .arg(id));
    }
    QString Recebimentos()
    {
        // Lists the receipts of every coupon as id:sent in id order. 1:0,2:0,3:1 means that both
        // receipts of 1004 are to be sent again and that of 1001 is untouched.
        return Valor(QStringLiteral("SELECT string_agg(id_cupom_recebimento || ':' || recebimento_enviado, ',' "
                                    "ORDER BY id_cupom_recebimento) FROM korva_pdv.cupom_recebimento"));
    }
    // The cancellation columns as one text.
    QString Cancelamento(int id)
    {
        // concat_ws drops NULL arguments, which would shift the later fields to the left; the
        // dashes hold their places. Tests take this text before and after an attempt to show that
        // it left nothing behind.
        return Valor(QStringLiteral("SELECT concat_ws('/', situacao, coalesce(cancelamento_data::text, '-'), "
                                    "coalesce(cancelamento_motivo, '-'), coalesce(cancelamento_user, '-'), "
                                    "coalesce(situacao_ws_offline, '-'), coalesce(cancelamento_protocolo, '-')) "
                                    "FROM korva_pdv.cupom WHERE id_cupom = %1")
                         .arg(id));
    }

    // The colour of the tape's line holding the text.
    QColor CorDaLinha(const QString& texto)
    {
        // Looks at the first fragment of the first block that contains the text, with case
        // respected. Without a match the colour is invalid and equals neither red nor dark green,
        // so the comparison fails.
        for (QTextBlock b = fita_.document()->begin(); b.isValid(); b = b.next())
            if (b.text().contains(texto))
                return b.begin().fragment().charFormat().foreground().color();
        return {};
    }

    // The name caixa1 is passed along but is not what reaches cancelamento_user: the row gets the
    // user of the database connection.
    void Cancela(int id, const QString& justificativa = QStringLiteral("Cliente desistiu"),
                 TTipoEnvioNFCe tipo = TTipoEnvioNFCe::teNFCE)
    {
        janela_->CancelarNFCe(id, Chave('1', id), justificativa, &fita_, QStringLiteral("caixa1"), tipo);
    }
};

// ---- Cancel ----

TEST_F(CancelamentoCupomTest, CanceladoNoManagerGravaMarcaEProtocolo)
{
    ConsultaResponde("/ManagerAPIWeb/nfce/consulta", QStringLiteral("CANCELADA"));
    ScriptedDialogs dialogos;
    Cancela(1004, QStringLiteral("Troca & devolução"));
    EXPECT_TRUE(dialogos->Texts().isEmpty());
    // The server's time, the reason, the connection's own user, the
    // protocol of the consult.
    EXPECT_EQ(Cancelamento(1004), QStringLiteral("C/2024-05-10 10:00:00/Troca & devolução/POSTGRES/P/135240000001234"));
    // The active form of code 05 puts the coupon's receipts back to send.
    EXPECT_EQ(Recebimentos(), QStringLiteral("1:0,2:0,3:1"));
    EXPECT_EQ(fita::Linhas(&fita_),
              QStringList({QStringLiteral("   ----------------------------------------"),
                           QStringLiteral("   Cancelando NFCe..."),
                           QStringLiteral("      Evento Registrado e Vinculado a NFCe!"),
                           QStringLiteral("   ----------------------------------------")}));
    EXPECT_EQ(CorDaLinha(QStringLiteral("Evento Registrado")), QColor(Qt::darkGreen));
    // The justification travels encoded: its "&" adds no field.
    QString corpo;
    // Keeps the body of the last cancel request. In the expected text the spaces become +, the &
    // becomes %26 and the two accented letters become their UTF-8 bytes, %C3%A7 and %C3%A3.
    for (const auto& p : manager_.Pedidos())
        if (p.caminho == "/ManagerAPIWeb/nfce/cancela")
            corpo = QString::fromStdString(p.corpo);
    EXPECT_EQ(corpo, QStringLiteral("ChaveNota=") + Chave('1', 1004)
                         + QStringLiteral("&Justificativa=Troca+%26+devolu%C3%A7%C3%A3o&CNPJ=99888777000166&Grupo=lojas"));
    // The tape is stored on the coupon with every line.
    EXPECT_TRUE(Coluna(1004, "log_operacao_venda").contains(QStringLiteral("Evento Registrado")));
}

TEST_F(CancelamentoCupomTest, CancelamentoComoNFeUsaARotaDaNFe)
{
    // Only the NF-e consult is scripted, so a consult sent to the NFC-e route would find no reply
    // and the coupon would not end in C.
    ConsultaResponde("/ManagerAPIWeb/nfe/consulta", QStringLiteral("CANCELADA"));
    Cancela(1004, QStringLiteral("Erro"), TTipoEnvioNFCe::TeNFE);
    EXPECT_EQ(SituacaoCupom(1004), QStringLiteral("C"));
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfe/cancela"), 1);
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfce/cancela"), 0);
    EXPECT_TRUE(fita::Linhas(&fita_).contains(QStringLiteral("      Evento Registrado e Vinculado a NFe!")));
}

TEST_F(CancelamentoCupomTest, CaixaJaFechadoRecusaSemTocarNoCupom)
{
    const QString antes = Cancelamento(1005);
    ScriptedDialogs dialogos;
    EXPECT_THROW(Cancela(1005), platform::EAbort);
    EXPECT_EQ(dialogos->Texts(), QStringList(kErroCancelamento + QStringLiteral("Fechamento de caixa já realizado.")));
    EXPECT_EQ(Cancelamento(1005), antes);
    EXPECT_EQ(SituacaoCupom(1005), QStringLiteral("A"));
    // The closing is checked before anything is posted; a request sent first could cancel the note
    // at the manager while the coupon here stayed authorised.
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfce/cancela"), 0);
    EXPECT_EQ(CorDaLinha(QStringLiteral("Fechamento de caixa já realizado.")), QColor(Qt::red));
    // The closing rule is written even when the cancellation ends in an exception.
    EXPECT_EQ(fita::Linhas(&fita_).constLast(), QStringLiteral("   ----------------------------------------"));
}

TEST_F(CancelamentoCupomTest, FechamentoNoInstanteDaCriacaoContaComoFeito)
{
    // Coupon 1004 was made at 08:00:00. A closing at that very second counts, one at 07:59:59 does
    // not, and one on the next day does: the test is closing >= creation.
    const struct {
        const char* fechamento;
        bool existe;
    } casos[] = {{"2024-05-10 08:00:00", true}, {"2024-05-10 07:59:59", false}, {"2024-05-11 00:00:00", true}};
    for (const auto& c : casos) {
        Executa(QStringLiteral("UPDATE korva_pdv.fechamento SET data_fechamento = TIMESTAMP '%1' WHERE sequencial_pdv = 10")
                    .arg(QString::fromLatin1(c.fechamento)));
        EXPECT_EQ(janela_->existeFechamentoCaixa(1004), c.existe) << c.fechamento;
    }
    // PDV 11's closing says nothing of PDV 10's coupons; a coupon without a
    // creation time has none before it.
    Executa(QStringLiteral("DELETE FROM korva_pdv.fechamento WHERE sequencial_pdv = 10"));
    // Till 11 still has its closing at 09:00, later than the coupon, so a lookup that forgot the
    // till would answer true here.
    EXPECT_FALSE(janela_->existeFechamentoCaixa(1004));
    EXPECT_FALSE(janela_->existeFechamentoCaixa(999));
}

TEST_F(CancelamentoCupomTest, CupomNaoAutorizadoSoAvisa)
{
    // 1006 is cancelled and 1001 is in situation D. Till 10's closing at 07:00 comes before 1006
    // was made at 08:00, so it is the situation that stops it, not the closing.
    for (const int id : {1006, 1001, 999}) {
        fita_.clear();
        ScriptedDialogs dialogos;
        EXPECT_NO_THROW(Cancela(id)) << id;
        EXPECT_EQ(dialogos->Texts(), QStringList(kAvisoNaoAutorizado)) << id;
        EXPECT_EQ(dialogos->Shown().front().type, platform::ui::mtWarning);
    }
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfce/cancela"), 0);
    EXPECT_EQ(SituacaoCupom(1001), QStringLiteral("D"));
}

// Two sessions cancel the same authorised coupon, round after round: the
// other one's cancellation holds the row (its mark written, not yet
// committed) while this one cancels from the manager window (no tape writes
// to wait on). This one waits under the lock, finds the coupon cancelled,
// shows the warning and posts nothing: the other's mark stays as it wrote it.
TEST_F(CancelamentoCupomTest, DuasSessoesCancelamOMesmoCupom)
{
    Configura(TOrigemEnvio_Log::oeGerenciadoreDOC);
    ConsultaResponde("/ManagerAPIWeb/nfce/consulta", QStringLiteral("CANCELADA"));
    for (int rodada = 1; rodada <= 20; ++rodada) {
        SCOPED_TRACE(rodada);
        Executa(QStringLiteral("UPDATE korva_pdv.cupom SET situacao = 'A', cancelamento_motivo = NULL "
                               "WHERE id_cupom = 1004"));
        // BEGIN and UPDATE go in one call and the transaction stays open, so this second
        // connection holds the row lock when PQexec returns.
        PGconn* outra = korva::test::Connect();
        PQclear(PQexec(outra, "BEGIN; UPDATE korva_pdv.cupom SET situacao = 'C', cancelamento_motivo = 'Outro caixa' "
                              "WHERE id_cupom = 1004"));
        // The commit has to come from another thread, because Cancela blocks this one on the
        // locked row. The 100 ms give it time to reach the lock before the other mark becomes
        // visible.
        std::thread confirma([outra] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            PQclear(PQexec(outra, "COMMIT"));
        });
        ScriptedDialogs dialogos;
        EXPECT_NO_THROW(Cancela(1004));
        // Join before PQfinish: the thread uses the connection until its COMMIT is done, and a
        // thread still joinable when it is destroyed ends the process.
        confirma.join();
        PQfinish(outra);
        EXPECT_EQ(dialogos->Texts(), QStringList(kAvisoNaoAutorizado));
        EXPECT_EQ(Coluna(1004, "situacao") + QLatin1Char('/') + Coluna(1004, "cancelamento_motivo"),
                  QStringLiteral("C/Outro caixa"));
    }
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfce/cancela"), 0);
    // Authorised again, it cancels: one post.
    Executa(QStringLiteral("UPDATE korva_pdv.cupom SET situacao = 'A' WHERE id_cupom = 1004"));
    // The same coupon and scripts with no rival session: the post now goes out, so the zero above
    // came from the rival's mark and not from a manager out of reach.
    ScriptedDialogs dialogos;
    EXPECT_NO_THROW(Cancela(1004));
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfce/cancela"), 1);
    EXPECT_EQ(SituacaoCupom(1004), QStringLiteral("C"));
}

TEST_F(CancelamentoCupomTest, ConsultaQueNaoMostraCanceladoDesfazSemAbortar)
{
    // The manager accepts the cancel with 135 but still reports the note as authorised. The
    // consult has the last word, so the mark is rolled back without an exception and without a
    // box.
    ConsultaResponde("/ManagerAPIWeb/nfce/consulta", QStringLiteral("AUTORIZADA"));
    const QString antes = Cancelamento(1004);
    ScriptedDialogs dialogos;
    EXPECT_NO_THROW(Cancela(1004));
    EXPECT_TRUE(dialogos->Texts().isEmpty());
    EXPECT_EQ(Cancelamento(1004), antes);
    EXPECT_EQ(Recebimentos(), QStringLiteral("1:1,2:1,3:1"));
    // Case tells the two texts apart: the manager's own "Evento registrado" in red when undone,
    // the fixed "Evento Registrado" in green when done.
    EXPECT_EQ(CorDaLinha(QStringLiteral("Evento registrado e vinculado a NFC-e")), QColor(Qt::red));
    EXPECT_TRUE(fita::Linhas(&fita_).contains(QStringLiteral("      Evento registrado e vinculado a NFC-e")));
}

TEST_F(CancelamentoCupomTest, CFeNaoConsultaEDesfaz)
{
    // This type posts to the NF-e cancel route and then sends no consult. With nothing to confirm
    // the cancellation, the coupon stays A although the manager replied 135.
    ScriptedDialogs dialogos;
    EXPECT_NO_THROW(Cancela(1004, QStringLiteral("Erro"), TTipoEnvioNFCe::TeCFE));
    EXPECT_EQ(SituacaoCupom(1004), QStringLiteral("A"));
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfe/cancela"), 1);
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfe/consulta") + Pedidos("/ManagerAPIWeb/nfce/consulta"), 0);
    EXPECT_EQ(CorDaLinha(QStringLiteral("Evento registrado e vinculado a NF-e")), QColor(Qt::red));
}

TEST_F(CancelamentoCupomTest, ExcecaoDoManagerMostraErroDesfazEAborta)
{
    // A reply that begins with EXCEPTION is raised as an error instead of being read as protocol,
    // code and text.
    manager_.Responde("/ManagerAPIWeb/nfce/cancela", "EXCEPTION|EspdManNFCeException|Nota nao encontrada");
    const QString antes = Cancelamento(1004);
    ScriptedDialogs dialogos;
    EXPECT_THROW(Cancela(1004), platform::EAbort);
    ASSERT_EQ(dialogos->Texts().size(), 1);
    EXPECT_TRUE(dialogos->Texts().front().startsWith(kErroCancelamento + QStringLiteral("EspdManNFCeException")))
        << dialogos->Texts().front().toStdString();
    EXPECT_EQ(dialogos->Shown().front().type, platform::ui::mtError);
    EXPECT_EQ(Cancelamento(1004), antes);
    EXPECT_EQ(Recebimentos(), QStringLiteral("1:1,2:1,3:1"));
}

TEST_F(CancelamentoCupomTest, FalhaAoGravarDesfazOCancelamento)
{
    using Momento = korva::test::FalhaInjetada::Momento;
    // Three points of failure. The protocol condition lets the mark through, since the mark alone
    // leaves that column NULL, and stops the update that stores it. The second stops the reset of
    // the receipts, and the third lets the writes through and fails the commit. Whichever it is,
    // coupon and receipts must read as before.
    const struct {
        const char* tabela;
        const char* condicao;
        Momento momento;
        QString prefixo;  // of the failure text after the box's own
    } casos[] = {
        {"korva_pdv.cupom", "NEW.cancelamento_protocolo IS NOT NULL", Momento::NaEscrita,
         QStringLiteral("Ocorreu o seguinte erro ao atualizar no banco de dados o XML de cancelamento: ")},
        {"korva_pdv.cupom_recebimento", "true", Momento::NaEscrita, QString()},
        {"korva_pdv.cupom", "NEW.situacao = 'C'", Momento::NoCommit, QString()},
    };
    ConsultaResponde("/ManagerAPIWeb/nfce/consulta", QStringLiteral("CANCELADA"));
    const QString antes = Cancelamento(1004);
    for (const auto& c : casos) {
        fita_.clear();
        // One object per turn of the loop, gone before the next case sets up its own.
        korva::test::FalhaInjetada falha(*conexaoCupom_, QString::fromLatin1(c.tabela), QString::fromLatin1(c.condicao),
                                         c.momento);
        ScriptedDialogs dialogos;
        EXPECT_THROW(Cancela(1004), platform::EAbort) << c.tabela;
        ASSERT_EQ(dialogos->Texts().size(), 1) << c.tabela;
        EXPECT_TRUE(dialogos->Texts().front().startsWith(kErroCancelamento + c.prefixo))
            << dialogos->Texts().front().toStdString();
        EXPECT_TRUE(dialogos->Texts().front().contains(falha.Mensagem())) << c.tabela;
        EXPECT_EQ(dialogos->Shown().front().type, platform::ui::mtError);
        EXPECT_EQ(Cancelamento(1004), antes) << c.tabela;
        EXPECT_EQ(Recebimentos(), QStringLiteral("1:1,2:1,3:1")) << c.tabela;
        EXPECT_EQ(CorDaLinha(falha.Mensagem()), QColor(Qt::red)) << c.tabela;
        EXPECT_EQ(fita::Linhas(&fita_).constLast(), QStringLiteral("   ----------------------------------------"));
    }
}

TEST_F(CancelamentoCupomTest, MarcaSoZeraRecebimentosComFormaAtivaDeCodigo05)
{
    // The reset depends on an active form of payment with code 05 existing at all, not on the form
    // the receipt used: receipt 1 was paid with form 1, code 01, and still goes back to 0 in the
    // first case.
    const struct {
        const char* codigo;
        int ativo;
        const char* recebimentos;
    } casos[] = {{"05", 1, "1:0,2:0,3:1"}, {"05", 0, "1:1,2:1,3:1"}, {"03", 1, "1:1,2:1,3:1"}};
    for (const auto& c : casos) {
        // Puts the receipts back to sent first; otherwise the zeros of the first case would still
        // be there in the second.
        Executa(QStringLiteral("UPDATE korva_pdv.cupom_recebimento SET recebimento_enviado = 1; "
                               "UPDATE korva_pdv.forma_pagamento SET codigo_forma_pgto_sefaz = '%1', ativo = %2 "
                               "WHERE id_forma_pagamento = 5")
                    .arg(QString::fromLatin1(c.codigo))
                    .arg(c.ativo));
        // Calls the mark on its own, with no manager involved. The date is day first, so
        // 10/05/2024 is stored as 2024-05-10. The third argument holds a quote and a semicolon,
        // and the row shows the connection's user in its place.
        janela_->setarSituacaoNFCeCancelada(QStringLiteral("10/05/2024 09:15:30"), QStringLiteral("Motivo"),
                                            QStringLiteral("qualquer'; texto"), 1004);
        EXPECT_EQ(Recebimentos(), QString::fromLatin1(c.recebimentos)) << c.codigo << c.ativo;
    }
    // The last dash is the protocol: the mark does not write it, the step after the consult does.
    EXPECT_EQ(Cancelamento(1004), QStringLiteral("C/2024-05-10 09:15:30/Motivo/POSTGRES/P/-"));
}

TEST_F(CancelamentoCupomTest, SessaoDoPdvCancelaComoAJanela)
{
    ConsultaResponde("/ManagerAPIWeb/nfce/consulta", QStringLiteral("CANCELADA"));
    // Made on the same connection as the window but set up by its own call, with company 1 and
    // till 10; the checks repeat the window's results for 1004 and 1005.
    const auto sessao = CriaCancelamentoImpressaoCupomPDV(conexaoCupom_.get());
    sessao->setarParametrosEDocNFCe(1, true, 10, OrigemCupom::PDV);
    EXPECT_FALSE(sessao->existeFechamentoCaixa(1004));
    EXPECT_TRUE(sessao->existeFechamentoCaixa(1005));
    QTextEdit fita;
    sessao->CancelarNFCe(1004, Chave('1', 1004), QStringLiteral("Desistiu"), &fita, QStringLiteral("caixa1"),
                         DocumentoCupom::NFCe);
    EXPECT_EQ(SituacaoCupom(1004), QStringLiteral("C"));
    ScriptedDialogs dialogos;
    EXPECT_THROW(sessao->CancelarNFCe(1005, Chave('1', 1005), QStringLiteral("x"), &fita, QString(),
                                      DocumentoCupom::NFCe),
                 platform::EAbort);
}

// ---- Voiding ----

TEST_F(CancelamentoCupomTest, InutilizacaoPostaOAnoDoServidorEAceita102)
{
    // The server's clock says 2031; the machine's says 2024.
    conexaoCupom_->Execute(QStringLiteral("SELECT set_config('korva.agora', '2031-01-02 10:00:00', false)"));
    manager_.Responde("/ManagerAPIWeb/nfce/inutiliza", "135310000000555|102|Inutilizacao de numero homologado");
    // The first two digits of the year are dropped, 2031 becoming Ano=31. The reply is split at
    // the bars into protocol, code and description, and retorno_completo keeps it whole. Code 102
    // is the success here, where a cancellation has 135.
    const TRetornoManager r = janela_->InutilizarNFCe(QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("12"),
                                                      QStringLiteral("Salto & falha"), true, TTipoEnvioNFCe::teNFCE);
    EXPECT_EQ(r.protocolo, QStringLiteral("135310000000555"));
    EXPECT_EQ(r.codigoRetorno, QStringLiteral("102"));
    EXPECT_EQ(r.descricaoRetorno, QStringLiteral("Inutilizacao de numero homologado"));
    EXPECT_EQ(r.retorno_completo, QStringLiteral("135310000000555|102|Inutilizacao de numero homologado"));
    QString corpo;
    for (const auto& p : manager_.Pedidos())
        if (p.caminho == "/ManagerAPIWeb/nfce/inutiliza")
            corpo = QString::fromStdString(p.corpo);
    EXPECT_EQ(corpo, QStringLiteral("Ano=31&Serie=1&NFIni=10&NFFin=12&CNPJ=99888777000166&Justificativa=Salto+%26+falha"));
}

TEST_F(CancelamentoCupomTest, InutilizacaoRejeitadaSoLevantaComMostrarExcecao)
{
    manager_.Responde("/ManagerAPIWeb/nfe/inutiliza", "0|241|Rejeição: Um número da faixa já foi utilizado");
    // The flag true turns a refusal into an exception that carries the description alone, without
    // the 0 and the 241. ADD_FAILURE covers the case in which nothing is thrown.
    try {
        janela_->InutilizarNFCe("1", "10", "12", "Salto", true, TTipoEnvioNFCe::TeNFE);
        ADD_FAILURE();
    } catch (const platform::Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Rejeição: Um número da faixa já foi utilizado"));
    }
    // With false the caller gets the same refusal as a value and has to look at codigoRetorno
    // itself.
    const TRetornoManager r = janela_->InutilizarNFCe("1", "10", "12", "Salto", false, TTipoEnvioNFCe::TeNFE);
    EXPECT_EQ(r.codigoRetorno, QStringLiteral("241"));
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfe/inutiliza"), 2);
}

// The voiding's one database step is the server's year on the coupon
// connection: a database that fails there stops the voiding before anything
// reaches the manager, and the failure reaches the caller as it came.
TEST_F(CancelamentoCupomTest, FalhaDoBancoNaInutilizacaoNadaPosta)
{
    manager_.Responde("/ManagerAPIWeb/nfce/inutiliza", "135310000000555|102|Inutilizacao de numero homologado");
    // This text cannot be read as a time, so the query for the year fails, and the database quotes
    // it in the error, which is what the check below looks for.
    conexaoCupom_->Execute(QStringLiteral("SELECT set_config('korva.agora', 'sem data', false)"));
    QString falha;
    try {
        janela_->InutilizarNFCe(QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("Salto"),
                                true, TTipoEnvioNFCe::teNFCE);
    } catch (const platform::Exception& e) {
        falha = e.Message();
    }
    EXPECT_TRUE(falha.contains(QStringLiteral("sem data"))) << falha.toStdString();
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfce/inutiliza"), 0);
    // The same database again: the voiding goes.
    conexaoCupom_->Execute(QStringLiteral("SELECT set_config('korva.agora', '2024-05-10 10:00:00', false)"));
    // The same connection works again at once, so the failure left no aborted transaction behind:
    // PostgreSQL would refuse further commands in one.
    EXPECT_EQ(janela_->InutilizarNFCe("1", "10", "12", "Salto", true, TTipoEnvioNFCe::teNFCE).protocolo,
              QStringLiteral("135310000000555"));
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfce/inutiliza"), 1);
}

// ---- Printing ----

class ImpressaoCupomTest : public CancelamentoCupomTest {
protected:
    void FormaDoPdv(const char* forma, const char* impressora)
    {
        // A null argument is written as SQL NULL and a text is put in quotes, so a till without a
        // printer differs from one whose printer has an empty name.
        Executa(QStringLiteral("UPDATE korva_pdv.pdv SET forma_impressao = %1, nfce_impressora = %2 WHERE sequencial_pdv = 10")
                    .arg(forma ? QStringLiteral("'%1'").arg(QString::fromLatin1(forma)) : QStringLiteral("NULL"),
                         impressora ? QStringLiteral("'%1'").arg(QString::fromLatin1(impressora)) : QStringLiteral("NULL")));
        Configura();
        // Last, so that requests made during Configura or by an earlier print are not found by the
        // checks.
        manager_.LimpaPedidos();
    }
    std::string ConsultaDe(const std::string& caminho)
    {
        // Returns the first match, so two prints in one test need the list cleared between them,
        // as FormaDoPdv does. <nenhum> tells a request never made from one with an empty query.
        for (const auto& p : manager_.Pedidos())
            if (p.caminho == caminho)
                return p.consulta;
        return "<nenhum>";
    }
    // The name is the coupon's key, so the tests of 1004 share one path and have to allow for a
    // file left by another.
    QString Pdf() { return QDir(korva::PastaTemporariaPrivada()).filePath(Chave('1', 1004) + QStringLiteral(".pdf")); }

    ShellGravado shell_;
    // Declared after shell_, since members are destroyed in reverse order and the scope must end
    // while the object it refers to still exists.
    korva::ShellScope escopo_{shell_};
};

TEST_F(ImpressaoCupomTest, SegundaViaPeloManagerSemImpressoraNaoLevaImpressora)
{
    // With no printer the Impressora field is left out altogether, not sent empty. With Caixa 1 it
    // goes between ModoImpressao and quantidade. The strings are compared whole, so field order
    // and letter case count.
    FormaDoPdv("E", nullptr);
    manager_.Responde("/ManagerAPIWeb/nfce/imprime", "Impresso");
    EXPECT_EQ(janela_->ImprimirNFe_NFCeManagerEdoc(QStringLiteral("1004"), Chave('1', 1004), TTipoEnvioNFCe::teNFCE,
                                                   QStringLiteral("R")),
              QStringLiteral("Impresso"));
    EXPECT_EQ(ConsultaDe("/ManagerAPIWeb/nfce/imprime"),
              "ChaveNota=" + Chave('1', 1004).toStdString()
                  + "&Url=0&ModoImpressao=impressora&quantidade=1&TextoLivre=SEGUNDA%20VIA");

    FormaDoPdv("E", "Caixa 1");
    janela_->ImprimirNFCe(Chave('1', 1004), &fita_);
    EXPECT_EQ(ConsultaDe("/ManagerAPIWeb/nfce/imprime"),
              "ChaveNota=" + Chave('1', 1004).toStdString()
                  + "&Url=0&ModoImpressao=impressora&Impressora=Caixa+1&quantidade=1&TextoLivre=SEGUNDA%20VIA");
}

TEST_F(ImpressaoCupomTest, PrimeiraImpressaoPeloManagerNaoPedeNada)
{
    for (const char* forma : {"P", "E", "X"}) {
        FormaDoPdv(forma, "Caixa 1");
        EXPECT_TRUE(janela_->ImprimirNFe_NFCeManagerEdoc(QString(), Chave('1', 1004), TTipoEnvioNFCe::teNFCE,
                                                         QStringLiteral("I"))
                        .isEmpty());
        EXPECT_TRUE(manager_.Pedidos().empty()) << forma;
    }
    // A blank key asks nothing either.
    FormaDoPdv("L", nullptr);
    // L with R does send a request when there is a key, so it is the two spaces that stop this
    // one.
    janela_->ImprimirNFe_NFCeManagerEdoc(QString(), QStringLiteral("  "), TTipoEnvioNFCe::teNFCE, QStringLiteral("R"));
    EXPECT_TRUE(manager_.Pedidos().empty());
}

TEST_F(ImpressaoCupomTest, SegundaViaPeloGerenciadorDeImpressao)
{
    FormaDoPdv("P", nullptr);
    manager_.Responde("/ManagerAPIWeb/printmanager", "OK");
    // Form P posts to printmanager instead of asking nfce/imprime, and the reply is handed back as
    // it came.
    EXPECT_EQ(janela_->ImprimirNFe_NFCeManagerEdoc(QString(), Chave('1', 1004), TTipoEnvioNFCe::teNFCE,
                                                   QStringLiteral("R")),
              QStringLiteral("OK"));
    EXPECT_EQ(Postado("/ManagerAPIWeb/printmanager", QStringLiteral("chave")),
              Chave('1', 1004) + QStringLiteral("&Visao=TspdNFCe&sincronizadopm=0&cnpj=99888777000166&grupo=lojas"));
}

TEST_F(ImpressaoCupomTest, ImpressaoLocalBaixaOPdfEImprime)
{
    FormaDoPdv("L", nullptr);
    manager_.Responde("/pdf/cupom.pdf", "%PDF-1.4 cupom");
    // The address points back to the fake manager, so the download that follows arrives at the
    // same object under /pdf/cupom.pdf.
    const std::string endereco = "http://127.0.0.1:" + std::to_string(manager_.Porta()) + "/pdf/cupom.pdf";
    manager_.Responde("/ManagerAPIWeb/nfce/imprime", endereco);
    // The local form asks for an address with url=1 and names no printer; the file goes to the
    // desktop's print call, and the caller gets an empty text.
    EXPECT_TRUE(janela_->ImprimirNFe_NFCeManagerEdoc(QString(), Chave('1', 1004), TTipoEnvioNFCe::teNFCE,
                                                     QStringLiteral("R"))
                    .isEmpty());
    EXPECT_EQ(ConsultaDe("/ManagerAPIWeb/nfce/imprime"),
              "chavenota=" + Chave('1', 1004).toStdString() + "&url=1&TextoLivre=SEGUNDA%20VIA");
    EXPECT_EQ(shell_.impressos, QStringList(Pdf()));
    EXPECT_TRUE(shell_.abertos.isEmpty());
    QFile pdf(Pdf());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_EQ(pdf.readAll(), QByteArray("%PDF-1.4 cupom"));
    pdf.close();

    // A reply that is no address prints nothing and reports nothing.
    shell_.impressos.clear();
    manager_.Responde("/ManagerAPIWeb/nfce/imprime", "Documento nao encontrado");
    EXPECT_NO_THROW(janela_->ImprimirNFe_NFCeManagerEdoc(QString(), Chave('1', 1004), TTipoEnvioNFCe::teNFCE,
                                                         QStringLiteral("I")));
    EXPECT_TRUE(shell_.impressos.isEmpty());
    // The earlier round wrote this file, so its absence shows that the old copy is removed and
    // cannot pass for a new one.
    EXPECT_FALSE(QFile::exists(Pdf()));
}

TEST_F(ImpressaoCupomTest, PreviewAbreOPdfPelaRotaDaNFe)
{
    FormaDoPdv("E", "Caixa 1");
    manager_.Responde("/pdf/cupom.pdf", "%PDF-1.4 previa");
    manager_.Responde("/ManagerAPIWeb/nfe/imprime",
                      "http://127.0.0.1:" + std::to_string(manager_.Porta()) + "/pdf/cupom.pdf");
    // The preview takes the NF-e route for a consumer note and asks for PDF. The till's form E and
    // printer Caixa 1 play no part: no printer is named and the file is opened, not printed.
    janela_->PreviewNFCe(Chave('1', 1004), &fita_);
    EXPECT_EQ(ConsultaDe("/ManagerAPIWeb/nfe/imprime"),
              "chavenota=" + Chave('1', 1004).toStdString() + "&url=1&ModoImpressao=PDF");
    EXPECT_EQ(shell_.abertos, QStringList(Pdf()));
    EXPECT_EQ(fita::Linhas(&fita_), QStringList({QStringLiteral("   ----------------------------------------"),
                                                 QStringLiteral("     Gerando PDF..."),
                                                 QStringLiteral("   ----------------------------------------")}));
    QFile::remove(Pdf());
}

TEST_F(ImpressaoCupomTest, FalhaDoPedidoDeImpressaoPassaAoChamador)
{
    FormaDoPdv("E", nullptr);
    // Unscripted: the manager answers 404.
    EXPECT_THROW(janela_->ImprimirNFCe(Chave('1', 1004), &fita_), std::exception);
}

// ---- E-mail and XML ----

TEST_F(ImpressaoCupomTest, EmailParaListaVaziaNaoFazNada)
{
    // No recipient means no request and no line on the tape, not even the rules.
    janela_->EnviarEmailNFCe(1004, QString(), Chave('1', 1004), &fita_, TTipoEnvioNFCe::teNFCE);
    EXPECT_TRUE(manager_.Pedidos().empty());
    EXPECT_TRUE(fita_.document()->isEmpty());
}

TEST_F(ImpressaoCupomTest, EmailPostaELogaMesmoQuandoOManagerRecusa)
{
    manager_.Responde("/ManagerAPIWeb/nfce/email", "E-mail enviado");
    janela_->EnviarEmailNFCe(1004, QStringLiteral("a@b.com"), Chave('1', 1004), &fita_, TTipoEnvioNFCe::teNFCE);
    EXPECT_EQ(Pedidos("/ManagerAPIWeb/nfce/email"), 1);
    EXPECT_EQ(fita::Linhas(&fita_), QStringList({QStringLiteral("   ----------------------------------------"),
                                                 QStringLiteral("   Enviando e-mail..."),
                                                 QStringLiteral("      E-mail enviado"),
                                                 QStringLiteral("      E-mail enviado para: a@b.com"),
                                                 QStringLiteral("   ----------------------------------------")}));
    // Lines go to the tape only.
    EXPECT_EQ(Coluna(1004, "log_operacao_venda"), QStringLiteral("<nulo>"));

    fita_.clear();
    manager_.Responde("/ManagerAPIWeb/nfe/email", "EXCEPTION|EspdManException|Sem destinatario");
    EXPECT_THROW(janela_->EnviarEmailNFCe(1004, QStringLiteral("x"), Chave('1', 1004), &fita_, TTipoEnvioNFCe::TeNFE),
                 platform::Exception);
    const QStringList linhas = fita::Linhas(&fita_);
    // Five lines as after a success: rule, title, the manager's answer, recipient, rule. The
    // recipient is logged although the call throws. The assert guards the index 3 below.
    ASSERT_EQ(linhas.size(), 5);
    EXPECT_EQ(linhas[3], QStringLiteral("      E-mail enviado para: x"));
}

TEST_F(ImpressaoCupomTest, XmlDeCupomNaoAutorizadoNaoERecuperado)
{
    // An empty reply stands for no match: the filter asks the manager for this key in situation
    // AUTORIZADA, and a note it does not find gives the tape line and no question.
    manager_.Responde("/ManagerAPIWeb/nfce/consulta", "");
    ScriptedDialogs dialogos;
    janela_->RecuperarXMLNFCe(Chave('1', 1001), &fita_, 1001, TTipoEnvioNFCe::teNFCE);
    EXPECT_TRUE(dialogos->Texts().isEmpty());
    EXPECT_TRUE(fita::Linhas(&fita_).contains(QStringLiteral("     Não foi possível recuperar o xml.")));
    EXPECT_EQ(ConsultaDe("/ManagerAPIWeb/nfce/consulta"),
              "&Campos=xmldestinatario&Visao=TspdNFCe&Filtro=chave=" + Chave('1', 1001).toStdString()
                  + "+and+situacao=AUTORIZADA&Limite=100&Inicio=0&Ordem=handle%20desc");
}

TEST_F(ImpressaoCupomTest, XmlAutorizadoGravadoEAbertoSeConfirmado)
{
    // The XML arrives inside a CDATA section; the file must hold only what is between the markers.
    manager_.Responde("/ManagerAPIWeb/nfce/consulta", "<![CDATA[<nfeProc versao=\"4.00\"/>]]>");
    const QString arquivo = QDir(korva::PastaTemporariaPrivada()).filePath(Chave('1', 1004) + QStringLiteral(".xml"));
    for (const auto resposta : {platform::ui::mrNo, platform::ui::mrYes}) {
        shell_.abertos.clear();
        ScriptedDialogs dialogos;
        // Queued before the call, because the question is asked and answered within it.
        dialogos->Answer(resposta);
        janela_->RecuperarXMLNFCe(Chave('1', 1004), &fita_, 1004, TTipoEnvioNFCe::teNFCE);
        EXPECT_EQ(dialogos->Texts(),
                  QStringList(QStringLiteral("Deseja visualizar o arquivo XML referente ao cupom nº 1004?")));
        EXPECT_EQ(shell_.abertos, resposta == platform::ui::mrYes ? QStringList(arquivo) : QStringList());
    }
    QFile xml(arquivo);
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    EXPECT_EQ(xml.readAll(), QByteArray("<nfeProc versao=\"4.00\"/>"));
    xml.close();
    EXPECT_TRUE(fita::Linhas(&fita_).contains(QStringLiteral("      Arquivo xml gerado em: ") + arquivo));
    QFile::remove(arquivo);
}

TEST_F(ImpressaoCupomTest, ExcecaoNaConsultaDoXmlNaoGravaNada)
{
    manager_.Responde("/ManagerAPIWeb/nfe/consulta", "EXCEPTION|EspdManException|Falha");
    const QString arquivo = QDir(korva::PastaTemporariaPrivada()).filePath(Chave('1', 1004) + QStringLiteral(".xml"));
    // A file left by another test would make the last check fail for no reason.
    QFile::remove(arquivo);
    EXPECT_THROW(janela_->RecuperarXMLNFCe(Chave('1', 1004), &fita_, 1004, TTipoEnvioNFCe::TeNFE), platform::Exception);
    EXPECT_FALSE(QFile::exists(arquivo));
}

}  // namespace
