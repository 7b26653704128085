-- Complementary CT-e received from the Multi CT-e integration.
CREATE TABLE korva_ven.multicte_complementar (
    id_multicte_complementar  numeric PRIMARY KEY,
    integrado                 numeric(1),
    protocolo_integracao      numeric,
    cte_numero                numeric(9),
    cte_serie                 varchar(5),
    cte_chave_acesso          varchar(44),
    cte_data_emissao          timestamp(0),
    cte_situacao              varchar(1),
    cte_xml                   text,
    cte_log_erros             text,
    cte_finalizado            numeric(1) DEFAULT 0
);
