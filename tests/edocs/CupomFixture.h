/*
 * Extends the NF-e fixture with what a coupon send needs: seeded rows, a second database
 * connection, the window that sends, and the fake manager's NFC-e answers. SetUp prepares all of
 * it, but the window gets its company and PDV only when a test calls Configura. Results can then
 * be read from two sides: the requests the manager received, through Pedidos and Postado, and the
 * coupon's row, through SituacaoCupom.
 */
#pragma once

#include "tests/edocs/EDocFixture.h"
#include "tests/edocs/FonteCupomTeste.h"

#include "platform/db/Database.h"
#include "src/edocs/RegrasManager.h"

#include <QTextEdit>
#include <QUrl>

#include <memory>

namespace teste_edoc {

// Coupons of company 1 sent through the fake manager on the point of sale's
// own connection: PDVs 10 and 11, the coupons 1001 (D, key in normal issue),
// 1002 (P), 1003 (D, key in offline contingency) and 1004 (A).
class CupomFixture : public EDocFixture {
protected:
    static QString Chave(char tipoEmissao, int numero)
    {
        // The key has 44 digits: 25 fixed ones, the number on nine digits, the emission type, the
        // number again on eight, and a constant final 1. Chave('9', 1003) joins
        // 3524059988877700016665001, 000001003, 9, 00001003 and 1.
        QString c = QStringLiteral("3524059988877700016665001%1%2").arg(numero, 9, 10, QLatin1Char('0'))
                        .arg(QLatin1Char(tipoEmissao));
        return c + QStringLiteral("%1").arg(numero, 8, 10, QLatin1Char('0')) + QLatin1Char('1');
    }

    void SetUp() override
    {
        EDocFixture::SetUp();
        // The manager's port fills both '%1', then the four keys fill '%2' to '%5' in coupon
        // order. Company 1's password holds an ampersand and a space, which a form body must
        // escape.
        Executa(QStringLiteral(R"SQL(
TRUNCATE korva_pdv.cupom, korva_pdv.parametros, korva_pdv.empresa, korva_pdv.pdv, korva_pdv.parametros_venda CASCADE;
INSERT INTO korva_pdv.empresa (codigo_empresa, cgc) VALUES (1, '99.888.777/0001-66'), (3, '11.222.333/0001-81');
INSERT INTO korva_pdv.parametros (codigo_empresa, edoc_usuario, edoc_host, edoc_porta, edoc_grupo, edoc_senha,
                                  edoc_delimitador, edoc_motivos_contingencia, versao_xml_nfce) VALUES
    (1, 'caixa', '127.0.0.1', '%1', 'lojas', 'se&nha x', '|', 'Sem internet', '4.00'),
    (3, 'caixa', '127.0.0.1', '%1', 'lojas', 'senha', '|', NULL, '4.00');
INSERT INTO korva_pdv.pdv (sequencial_pdv, codigo_empresa, nfce_impressora, serie_nota, tipo_emissao_contingencia,
                           contingencia_motivo) VALUES
    (10, 1, 'Caixa 1', '1', NULL, NULL), (11, 1, 'Caixa 2', '2', 9, 'Queda da internet');
INSERT INTO korva_pdv.parametros_venda (codigo_empresa, serie) VALUES (1, '5');
INSERT INTO korva_pdv.cupom (id_cupom, codigo_empresa, sequencial_pdv, numero_cupom, situacao, chave_acesso,
                             tipo_emissao_nfce, data_emissao, data_autorizacao) VALUES
    (1001, 1, 10, 1001, 'D', '%2', 1, TIMESTAMP '2024-05-10 08:00:00', NULL),
    (1002, 1, 10, 1002, 'P', '%3', 1, TIMESTAMP '2024-05-10 08:00:00', NULL),
    (1003, 1, 10, 1003, 'D', '%4', 9, TIMESTAMP '2024-05-10 08:00:00', NULL),
    (1004, 1, 10, 1004, 'A', '%5', 1, TIMESTAMP '2024-05-09 08:00:00', TIMESTAMP '2024-05-09 08:01:00');
)SQL")
                    .arg(manager_.Porta())
                    .arg(Chave('1', 1001), Chave('1', 1002), Chave('9', 1003), Chave('1', 1004)));
        // The coupon situations' words, until the database brings its own.
        Executa(QStringLiteral(R"SQL(
DO $$ BEGIN
  IF to_regprocedure('korva_pdv.descricao_situacao(varchar)') IS NULL THEN
    CREATE FUNCTION korva_pdv.descricao_situacao(p_situacao varchar) RETURNS varchar LANGUAGE sql AS
      'SELECT CASE p_situacao WHEN ''D'' THEN ''DIGITAÇÃO'' WHEN ''P'' THEN ''PROCESSAMENTO''
              WHEN ''A'' THEN ''AUTORIZADA'' ELSE p_situacao END::varchar';
  END IF;
END $$;
)SQL"));
        // The korva.agora setting belongs to one session, so the value the base fixture set on its
        // own connection does not reach this one and has to be set again here.
        pdvConexao_ = korva::test::Connect();
        conexaoCupom_ = std::make_unique<platform::db::Database>(QStringLiteral("DBXConnection"));
        conexaoCupom_->SetHandle(pdvConexao_);
        conexaoCupom_->Execute(QStringLiteral("SELECT set_config('korva.agora', '2024-05-10 10:00:00', false)"));
        janela_ = platform::ui::CreateForm<TF_eDoc>(nullptr);
        janela_->ConexaoCupom = conexaoCupom_.get();
        // The base fixture registers the NF-e mode query as "?getconfig"; the coupon answers are
        // registered under "?GetConfig=1", for both document kinds.
        manager_.Responde("/ManagerAPIWeb/nfce/modo?GetConfig=1", "ModoOperacao=NORMAL\r\nNumeroAutomatico=0\r\n");
        manager_.Responde("/ManagerAPIWeb/nfe/modo?GetConfig=1", "ModoOperacao=NORMAL\r\nNumeroAutomatico=0\r\n");
        manager_.Responde("/ManagerAPIWeb/nfce/envia", "OK");
        manager_.Responde("/ManagerAPIWeb/nfe/envia", "OK");
        manager_.Responde("/ManagerAPIWeb/nfce/descarta", "Documento descartado");
        // The first print of an authorised NF-e coupon asks for its PDF: no
        // address, so nothing is fetched or opened.
        manager_.Responde("/ManagerAPIWeb/nfe/imprime", "sem PDF");
    }

    void TearDown() override
    {
        // The window goes first because it holds a plain pointer to conexaoCupom_, and that
        // wrapper goes before the PGconn it was given. The base closes the library last.
        delete janela_;
        janela_ = nullptr;
        conexaoCupom_.reset();
        PQfinish(pdvConexao_);
        EDocFixture::TearDown();
    }

    // Uses PDV 10, whose row has no contingency set; PDV 11 is the one seeded with emission type 9
    // and a reason.
    void Configura(korva::edoc::TOrigemEnvio_Log origem = korva::edoc::TOrigemEnvio_Log::oePDV)
    {
        janela_->setarParametrosEDocNFCe(1, korva::edoc::TTipoConexao::tcDBE, 10, origem);
    }

    // One consult line as the manager writes it.
    static std::string Consulta(const QString& chave, const QString& motivo, const QString& situacao,
                                const QString& resto = QStringLiteral("N|||10/05/2024 10:01:02|1001|1||"))
    {
        // The separator matches the edoc_delimitador seeded for the company. The leading number
        // and the 100 stay fixed whatever situation is passed, and the default rest is dated
        // 10:01:02, just after the pinned 10:00.
        return (QStringLiteral("135240000000777|") + chave + QStringLiteral("|100|") + motivo + QLatin1Char('|')
                + situacao + QLatin1Char('|') + resto)
            .toStdString();
    }

    int Pedidos(const std::string& caminho) const
    {
        int n = 0;
        // The comparison adds 1 or 0, so only requests whose path equals the argument in full are
        // counted.
        for (const auto& p : manager_.Pedidos())
            n += p.caminho == caminho;
        return n;
    }

    // The last text posted to a path as its form field Campo, decoded.
    QString Postado(const std::string& caminho, const QString& Campo = QStringLiteral("arquivo")) const
    {
        QString corpo;
        for (const auto& p : manager_.Pedidos())
            if (p.caminho == caminho)
                corpo = QString::fromStdString(p.corpo);
        // The field must open the body, and everything after its equals sign is taken, later
        // fields included. No request, or another first field, gives an empty string.
        const QString prefixo = Campo + QLatin1Char('=');
        if (!corpo.startsWith(prefixo))
            return {};
        // Plus signs become spaces before the percent codes are decoded, so an escaped plus
        // survives: "a+b%2Bc" gives "a b+c".
        return QUrl::fromPercentEncoding(corpo.mid(prefixo.size()).replace(QLatin1Char('+'), QLatin1Char(' ')).toUtf8());
    }

    QString SituacaoCupom(int id)
    {
        return Valor(QStringLiteral("SELECT situacao FROM korva_pdv.cupom WHERE id_cupom = %1").arg(id));
    }

    PGconn* pdvConexao_ = nullptr;
    std::unique_ptr<platform::db::Database> conexaoCupom_;
    TF_eDoc* janela_ = nullptr;
    // SetUp does not hand this source to the window. Its batch counter starts at 40, so the first
    // number it gives is 41.
    teste_edoc::FonteCupomTeste fonte_;
    // A widget held by value, so a QApplication must exist before the test object is constructed.
    QTextEdit fita_;
};

}  // namespace teste_edoc
