-- The payment indicator of a coupon (layout 3.10): coupons are paid at once (0).
CREATE OR REPLACE FUNCTION korva_pdv.retorna_forma_pgto_nfce(p_id_cupom numeric)
RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
    SELECT 0::numeric
$$;
