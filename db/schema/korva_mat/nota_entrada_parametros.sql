-- Parameters of the incoming-invoice register per company.
CREATE TABLE korva_mat.nota_entrada_parametros (
    codigo_empresa                numeric PRIMARY KEY,
    mascara_numero_documento      varchar(30),
    permite_varias_ordens_compra  numeric(1),
    utiliza_console_divergencia   numeric(1),
    -- Above 0: a typed NF-e's access key is checked at the tax authority before the save.
    consulta_chave_acesso_sefaz   numeric(1),
    -- 0 writes divergences off with a justification; otherwise through the
    -- approval workflow.
    forma_baixar_divergencia      numeric(1) DEFAULT 0
);
