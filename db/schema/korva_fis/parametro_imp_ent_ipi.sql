-- Automatic IPI rules of incoming items: per entry category, optionally an
-- NCM and a supplier entity, valid between two dates (empty: open).
CREATE TABLE korva_fis.parametro_imp_ent_ipi (
    id_parametro_imp_ent_ipi      numeric PRIMARY KEY,
    sequencial_categoria_entrada  numeric NOT NULL,
    id_entidade                   numeric,
    id_classificacao_fiscal       numeric REFERENCES korva_fis.classificacao_fiscal (id_classificacao_fiscal),
    data_inicial                  date,
    data_final                    date,
    codigo_situacao_tributaria    varchar(3),
    aliquota                      numeric(7,2),
    credita_ipi                   numeric(1),
    debita_ipi                    numeric(1),
    usuario_criacao               varchar(30),
    data_criacao                  timestamp,
    usuario_alteracao             varchar(30),
    data_alteracao                timestamp
);

CREATE INDEX parametro_imp_ent_ipi_categoria ON korva_fis.parametro_imp_ent_ipi (sequencial_categoria_entrada);
