-- Automatic ICMS rules of incoming items: per entry category and states,
-- optionally narrowed to an establishment nature (1 distributor, 2 maker,
-- 3 logistics operator, 4 importer), a framing (1 consumer, 2 Simples
-- Nacional) and an NCM, valid between two dates (empty: open).
CREATE TABLE korva_fis.parametro_imp_ent_icms (
    id_parametro_imp_ent_icms      numeric PRIMARY KEY,
    sequencial_categoria_entrada   numeric NOT NULL,
    uf_origem                      varchar(2) NOT NULL,
    uf_destino                     varchar(2) NOT NULL,
    natureza_estabelecimento       numeric(1),
    enquadramento_estabelecimento  numeric(1),
    id_classificacao_fiscal        numeric REFERENCES korva_fis.classificacao_fiscal (id_classificacao_fiscal),
    data_inicial                   date,
    data_final                     date,
    codigo_natureza_operacao       numeric,
    codigo_situacao_tributaria     varchar(3),
    aliquota                       numeric(7,2),
    aliquota_reducao               numeric(15,4),
    perc_st_interno                numeric(7,2),
    perc_st_mva                    numeric(7,2),
    perc_st_reducao                numeric(7,2),
    aliquota_diferimento           numeric(7,2),
    aliquota_diferencial           numeric(7,2),
    credita_icms                   numeric(1),
    credita_icms_st                numeric(1),
    credita_diferencial_aliquota   numeric(1),
    formato_icms_st_retido         numeric(1),
    aliquota_origem                numeric(7,2),
    aliquota_icms_interno          numeric(7,2),
    -- 'D': double base (tax inside); anything else: single base.
    difal_forma_calculo            varchar(1),
    usuario_criacao                varchar(30),
    data_criacao                   timestamp,
    usuario_alteracao              varchar(30),
    data_alteracao                 timestamp
);

CREATE INDEX parametro_imp_ent_icms_categoria
    ON korva_fis.parametro_imp_ent_icms (sequencial_categoria_entrada, uf_origem, uf_destino);
