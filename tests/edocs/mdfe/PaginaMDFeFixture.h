#pragma once

#include "src/foundation/data/ClausulaIn.h"
#include "tests/edocs/EDocFixture.h"
#include "tests/edocs/mdfe/ObjetosTextoMDFe.h"

namespace teste_mdfe {

// Company 1's manifests on top of the e-document fixture: 11 typed (D),
// 12 in processing (P), 13 authorised (A) of master romaneio 700, 14 closed
// (E) of trip 900, 15 cancelled (C), all with their load closed ('F'), and 16
// typed whose load is still open. Romaneio 701 is a child of 700; 702 has no
// manifest. NF-e 501 travels in 13, 502 in 15; CT-e 61 in 12.
class PaginaMDFeFixture : public teste_edoc::EDocFixture {
protected:
    void SetUp() override
    {
        EDocFixture::SetUp();
        GaranteObjetosDoTextoMDFe();
        Executa(QStringLiteral(R"SQL(
TRUNCATE korva_fis.mdfe, korva_fis.mdfe_documento, korva_ven.romaneio CASCADE;
INSERT INTO korva_ven.romaneio (sequencial_romaneio, sequencial_romaneio_mestre, codigo_empresa) VALUES
    (700, NULL, 1), (701, 700, 1), (702, NULL, 1);
INSERT INTO korva_fis.mdfe (id_mdfe, codigo_empresa, modelo_codigo_documento, situacao_mdfe, situacao_fechamento,
                            numero_mdfe, serie, chave_acesso, data_emissao, forma_emissao, tipo_emitente,
                            total_valor_mercadoria_transp, sequencial_romaneio, id_cte_viagem, numero_protocolo,
                            data_autorizacao, usuario_criacao) VALUES
    (11, 1, NULL, 'D', 'F', 11, 1, NULL, TIMESTAMP '2024-05-10 08:00:00', 1, 2, 1500.50, NULL, NULL, NULL, NULL, 'ANA'),
    (12, 1, '58', 'P', 'F', 12, 1, '35240599888777000166580010000000121000000129', TIMESTAMP '2024-05-10 08:10:00',
     1, 2, 2500.00, NULL, NULL, NULL, NULL, 'ANA'),
    (13, 1, '58', 'A', 'F', 13, 1, '35240599888777000166580010000000131000000131', TIMESTAMP '2024-05-09 08:00:00',
     1, 1, 12345.67, 700, NULL, '935240000000013', TIMESTAMP '2024-05-09 08:05:06', 'BIA'),
    (14, 1, '58', 'E', 'F', 14, 1, '35240599888777000166580010000000141000000146', TIMESTAMP '2024-05-08 08:00:00',
     1, 1, 800.00, NULL, 900, '935240000000014', TIMESTAMP '2024-05-08 08:05:00', 'BIA'),
    (15, 1, '58', 'C', 'F', 15, 1, '35240599888777000166580010000000151000000151', TIMESTAMP '2024-05-07 08:00:00',
     2, 1, 10.00, NULL, NULL, NULL, NULL, 'BIA'),
    (16, 1, '58', 'D', 'A', 16, 1, NULL, TIMESTAMP '2024-05-10 09:00:00', 1, 2, 99.00, NULL, NULL, NULL, NULL, 'ANA');
INSERT INTO korva_fis.mdfe_documento (id_mdfe_documento, id_mdfe, modelo_tipo, municipio_descarregamento_id,
                                      id_cte, id_nota_fiscal) VALUES
    (1, 13, 3, 1, NULL, 501), (2, 15, 3, 1, NULL, 502), (3, 12, 1, 1, 61, NULL);
)SQL"));
        manager_.Responde("/ManagerAPIWeb/mdfe/modo?getconfig", "ModoOperacao=NORMAL\r\n");
        manager_.Responde("/ManagerAPIWeb/mdfe/modo", "10/05/2025 10:00:00");
        manager_.Responde("/ManagerAPIWeb/mdfe/status", Status("Normal"));
    }

    // The manifests under key 16, as the host's entry puts them.
    void ListaNaChave16(std::initializer_list<int> ids)
    {
        korva::LimpaClausulaIn(16);
        for (int id : ids)
            korva::InsereClausulaIn(16, double(id));
    }

    static std::string Status(const char* modo)
    {
        return std::string("[Status]\r\nAMBIENTE=Homologação|MODOATUAL=") + modo
               + "|SCAN=0 - Desativado|NORMAL=1 - Serviço em Operação|[Estatística]\r\nEnviados=0";
    }

};

}  // namespace teste_mdfe
