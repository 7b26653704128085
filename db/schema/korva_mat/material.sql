-- Materials with their stock unit.
CREATE TABLE korva_mat.material (
    codigo_material        numeric PRIMARY KEY,
    -- 1: the material is a virtual composition (korva_mat.composicao_virtual).
    composicao_virtual     numeric(1),
    nome                   varchar(200),
    codigo_unidade_medida  varchar(6),
    -- 'S': the material is kept in batches with a validity date.
    utiliza_lote_validade  varchar(1),
    -- 'D' available; any other situation blocks the material.
    situacao               varchar(1),
    aplicacao_direta       numeric(1),
    codigo_almoxarifado    numeric,
    id_classificacao_fiscal numeric,
    codigo_produto_importacao varchar(60),
    -- Difference between invoice and physical reception accepted, in percent.
    tolerancia_recepcao    numeric(7,2),
    -- 'S': a service.
    tipo_material          varchar(1),
    -- 1: the IPI enters the ICMS base of the material's items.
    destaca_ipi_base_calculo_icms numeric(1),
    -- The family and group the material is classed in (KORVA_MAT.GRUPO).
    codigo_familia         numeric,
    codigo_grupo           numeric,
    -- The IVA defaults of companies that levy IVA: nature, code ("Rubro"),
    -- clause ("Inciso"), box ("Casilla") and rate.
    iva_codigo_cfop        numeric,
    iva_rubro              varchar(3),
    iva_inciso             varchar(10),
    iva_caixa              varchar(10),
    iva_aliquota           numeric(7,2),
    -- The item type of the fiscal records; a reclassification counts only for typed materials.
    id_tipo_item_efd       numeric
);
