-- Entry categories of incoming invoices.
CREATE TABLE korva_mat.categoria_nota_entrada (
    sequencial_categoria_entrada   numeric PRIMARY KEY,
    descricao                      varchar(150),
    ativa                          numeric(1) DEFAULT 1,
    devolucao                      numeric(1) DEFAULT 0,
    imprime_nota_devolucao         numeric(1) DEFAULT 0,
    nota_complemento               numeric(1) DEFAULT 0,
    frete                          numeric(1) DEFAULT 0,
    obrigatorio_titulo_pagar       numeric(1),
    registro_88_grf                numeric(1),
    credito_ciap                   numeric(1),
    livro_fiscal                   numeric(1),
    contabilizar                   numeric(1),
    importacao                     numeric(1),
    exige_ordem_compra_animais     numeric(1),
    exige_os_mnt_aplicacao_direta  numeric(1),
    realizar_apontamento_ret_rem   numeric(1),
    utiliza_permissao_usuario      numeric(1) DEFAULT 0,
    -- 'S' when the entry moves the stock.
    atualiza_estoque_entrada       varchar(1),
    solicita_numero_recepcao       numeric(1),
    possui_recepcao_fisica         numeric(1),
    validar_emissao_ordem_compra   numeric(1),
    id_modelo_documento_efd        numeric,
    -- Species of the titles payable of the category's invoices.
    sequencial_especie_titulo      numeric
);
