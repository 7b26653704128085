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
    -- Suffix the invoice's titles payable add to their number.
    complemento_titulo        varchar(10),
    sequencial_especie_default  numeric
);
