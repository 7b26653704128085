/*
 * Supplies doubles and database rows for testing how documents addressed to a company are listed,
 * imported and recorded. The doubles replace the result box and the import window, and write down
 * each call so that a test can check it afterwards. The windows share their state through the
 * importer that made them, which must therefore outlive them. The fixture fills the tables the
 * code under test reads, starting from empty ones on each run.
 */
#pragma once

#include "tests/invoice_entry/NotaEntradaFixture.h"
#include "src/invoice_entry/DocumentosDestinados.h"
#include "src/invoice_entry/ImportadorDocumentoRecebido.h"
#include "tests/support/AmostrasPublicas.h"

#include <QFile>
#include <QList>
#include <QPair>

namespace teste_nota_entrada {

// A public sample document (../shared/samples), byte for byte; a test that
// reads one starts with KORVA_PULA_SEM_AMOSTRAS_PUBLICAS().
inline QByteArray Amostra(const QString& caminho)
{
    const QByteArray xml = korva::test::LeAmostraPublica(caminho);
    // Adds a failure without stopping the test, and the caller goes on with an empty array.
    if (xml.isEmpty())
        ADD_FAILURE() << "sample not found: " << caminho.toStdString();
    return xml;
}

inline const QString kCteMultimodal = QStringLiteral("cte/35190602427026001207570040000522031000522035-cte-multimodal.xml");
inline const QString kCteRodoviario = QStringLiteral("cte/43120178408960000182570010000000041000000047-cte.xml");
inline const QString kNfeProc = QStringLiteral("nfe/41170706117473000150550010000463202612756525-procNFe.xml");

// The result box as lines of text and colour.
struct QuadroTeste : korva::nota_entrada::QuadroResultado {
    QList<QPair<QString, korva::nota_entrada::CorMensagem>> linhas;
    // Counted apart from the lines, since clearing an already empty box leaves no other trace.
    int limpezas = 0;
    void adicionaMensagem(const QString& texto, korva::nota_entrada::CorMensagem cor) override
    {
        linhas.append({texto, cor});
    }
    void Limpa() override
    {
        linhas.clear();
        ++limpezas;
    }
    QStringList Textos() const
    {
        QStringList textos;
        for (const auto& [texto, cor] : linhas)
            textos << texto;
        return textos;
    }
};

// The import window as a double: what it was loaded with and asked to do.
struct ImportadorTeste : korva::nota_entrada::ImportadorDocumentoRecebido {
    struct Janela : korva::nota_entrada::JanelaImportacaoDocumento {
        // A reference back to the importer: the window is handed away as a unique_ptr, so what it
        // records has to live in the importer to be readable once the window is gone.
        ImportadorTeste& dono;
        korva::nota_entrada::DocumentoParaImportar documento;
        explicit Janela(ImportadorTeste& d, korva::nota_entrada::DocumentoParaImportar doc)
            : dono(d), documento(std::move(doc)) {}
        QString CnpjEmitente() const override { return dono.cnpjEmitente; }
        void Mostra(qint64 codigoFornecedor) override
        {
            dono.mostradas.append({documento.chave, codigoFornecedor});
        }
        void GravaSemMostrar(const korva::nota_entrada::DadosMultiCte& dados) override
        {
            // The global flag is sampled while the save is running, because its value afterwards
            // would not tell whether it was set during the save.
            dono.flagDuranteGravacao = korva::nota_entrada::ImportacaoMultiCTeAtiva;
            // Recorded before the callback, so the attempt is still counted if gravacao throws.
            dono.gravadas.append(dados);
            // The check is needed because calling an empty std::function throws.
            if (dono.gravacao)
                dono.gravacao();
        }
    };

    std::unique_ptr<korva::nota_entrada::JanelaImportacaoDocumento> Carrega(
        const korva::nota_entrada::DocumentoParaImportar& documento) override
    {
        carregados.append(documento);
        return std::make_unique<Janela>(*this, documento);
    }

    // The issuer number each window reports; it is read at call time, so a test can change it even
    // after a window was loaded.
    QString cnpjEmitente = QStringLiteral("22333444000190");
    QList<korva::nota_entrada::DocumentoParaImportar> carregados;
    QList<QPair<QString, qint64>> mostradas;
    QList<korva::nota_entrada::DadosMultiCte> gravadas;
    std::function<void()> gravacao;
    bool flagDuranteGravacao = false;
};

// Recipient documents of company 1, their stored XML and manifest history.
class DocumentosDestinadosFixture : public NotaEntradaFixture {
protected:
    void SetUp() override
    {
        NotaEntradaFixture::SetUp();
        Executa("TRUNCATE korva_fis.mde_consultaretorno, korva_fis.mde_xmlnfe, korva_ven.item_multicte, "
                "korva_ven.multicte_complementar, korva_nfe.parametros, korva_fis.parametro_livros");
    }

    // A recipient document of company 1, emitted on 2026-03-10.
    void GravaDocumento(int id, const QString& chave, const QString& especie, const QString& extras = {})
    {
        // The id fills %1 twice, as key and as document number, so document 7 also has number 7.
        // Key and kind go in together in one arg call, which keeps a percent sign in the key from
        // being taken as a placeholder.
        Executa(QStringLiteral("INSERT INTO korva_fis.mde_consultaretorno (id_mdeconsultaretorno, chave, codigo_empresa, "
                               "situacao_nfe, tipo_consulta, serie, nnf, dhemi, xml_download, cienciaoperacao_confirmada) "
                               "VALUES (%1, '%2', 1, 'AUTORIZADA', '%3', '1', %1, TIMESTAMP '2026-03-10 09:00', 'S', 'S')")
                    .arg(id)
                    .arg(chave, especie));
        // The extras are a raw SET list applied over the defaults, for example "serie = '2', nnf =
        // 15", so text values bring their own quotes.
        if (!extras.isEmpty())
            Executa(QStringLiteral("UPDATE korva_fis.mde_consultaretorno SET %1 WHERE chave = '%2'").arg(extras, chave));
    }

    // Stores the XML of a key as the bound text, byte for byte.
    void GuardaXml(const QString& chave, const QByteArray& xml)
    {
        platform::db::Query q(&Data_Base());
        // Bound parameters avoid any quoting of the XML, and CONVERT_FROM turns the bytes into
        // text in the database, which rejects bytes that are not valid UTF-8.
        q.SQL().SetText(QStringLiteral("INSERT INTO korva_fis.mde_xmlnfe (id_mde_xmlnfe, chave, arquivo_xml) "
                                       "VALUES (nextval('korva_fis.sq_mde_xmlnfe'), :CHAVE, CONVERT_FROM(:XML, 'UTF8'))"));
        q.ParamByName(QStringLiteral("CHAVE"))->SetAsString(chave);
        q.ParamByName(QStringLiteral("XML"))->SetAsBytes(xml);
        q.ExecSQL();
    }

    void Evento(const QString& chave, const QString& evento, const QString& retorno = QStringLiteral("ok"))
    {
        // Events get the same time, half an hour after the document's emission, so only the
        // sequence number tells which of two came later.
        Executa(QStringLiteral("INSERT INTO korva_nfe.historico_manifesto (id_historico_manifesto, chave, evento, "
                               "data_evento, retorno) VALUES (nextval('korva_nfe.sq_historico_manifesto'), '%1', "
                               "'%2', TIMESTAMP '2026-03-10 09:30', '%3')")
                    .arg(chave, evento, retorno));
    }
};

}  // namespace teste_nota_entrada
