-- Materials parameters per company: the connection type and voltage group an
-- energy invoice takes when its header has none.
CREATE TABLE korva_mat.parametro_materiais (
    codigo_empresa       numeric PRIMARY KEY,
    codigo_tipo_ligacao  varchar(2),
    codigo_grupo_tensao  varchar(2),
    -- 1: the DIFAL of an incoming invoice becomes titles payable.
    gerar_titulo_pagar_difal  numeric(1),
    -- 1: writing off an invoice's divergences needs a confirmed login of an
    -- allowed user.
    permite_baixar_divergencia_ne  numeric(1),
    -- 1: a purchase order's discount becomes the invoice's discount.
    considera_desc_oc_ne      numeric(1),
    -- 1: an incoming item with a rate difference ticks "DIF (+)" by itself.
    marcar_auto_nota_entrada_difal numeric(1),
    -- 1: a new item takes the company's cost discount percentage.
    desconto_automatico_custo  numeric(1),
    percentual_desconto_custo  numeric(7,2),
    -- Suffix the invoice's titles payable add to their number.
    complemento_titulo        varchar(10),
    sequencial_especie_default  numeric
);
