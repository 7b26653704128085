-- Multi CT-e items, found by the access key of their CT-e.
CREATE TABLE korva_ven.item_multicte (
    id_item_multicte  numeric PRIMARY KEY,
    cte_chave_acesso  varchar(44),
    sequencial_romaneio         numeric,
    sequencial_pedido           numeric,
    protocolo_integracao_carga  numeric,
    token_nf                    varchar(100),
    cte_pdf                     text,
    integrado                   numeric(1),
    -- The integration's protocol: the key of the error column's writes.
    protocolo_integracao        numeric,
    cte_numero                  numeric(9),
    cte_serie                   varchar(5),
    cte_data_emissao            timestamp(0),
    cte_situacao                varchar(1),
    cte_xml                     text,
    cte_log_erros               text,
    cte_finalizado              numeric(1) DEFAULT 0
);

CREATE INDEX item_multicte_chave ON korva_ven.item_multicte (cte_chave_acesso);
