-- Net value of a title payable on a date (the rule is written down in
-- docs/TITULOS_PAGAR.md): 0 once settled; otherwise the amount less its
-- rebate, plus fine and daily late charge once past due (a due date on a
-- weekend moves to Monday only when the date is that Monday), plus interest,
-- less the discount still valid and the daily discount up to the due date,
-- plus the boleto fee.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.valor_atualizado(p_sequencial_titulo_pagar numeric, p_data date)
RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
DECLARE
    t              korva_fin.titulo_pagar%ROWTYPE;
    base           numeric;
    referencia     date;
    multa          numeric := 0;
    mora           numeric := 0;
    juros          numeric := 0;
    desconto       numeric := 0;
    desconto_dia   numeric := 0;
    total          numeric;
BEGIN
    SELECT * INTO t FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar;
    IF NOT FOUND THEN
        RETURN NULL;
    END IF;
    IF t.data_baixa IS NOT NULL THEN
        RETURN 0;
    END IF;

    base := coalesce(t.valor, 0);
    IF coalesce(t.abatimento, 0) > 0 THEN
        base := base - t.abatimento;
    END IF;

    referencia := t.data_vencimento_original;
    IF extract(isodow FROM p_data) = 1 AND extract(isodow FROM referencia) = 6 THEN
        referencia := referencia + 2;
    ELSIF extract(isodow FROM p_data) = 1 AND extract(isodow FROM referencia) = 7 THEN
        referencia := referencia + 1;
    END IF;
    IF referencia IS NOT NULL AND p_data > referencia THEN
        IF coalesce(t.multa, 0) > 0 THEN
            multa := t.multa;
        END IF;
        IF coalesce(t.mora_diaria, 0) > 0 THEN
            mora := (p_data - referencia) * t.mora_diaria;
        END IF;
    END IF;

    IF coalesce(t.valor_juros, 0) > 0 THEN
        juros := t.valor_juros;
    END IF;

    IF t.data_desconto IS NOT NULL AND t.data_desconto >= p_data AND coalesce(t.desconto, 0) > 0 THEN
        IF t.tipo_desconto = 'P' THEN
            desconto := t.desconto / 100 * coalesce(t.valor, 0);
        ELSE
            desconto := t.desconto;
        END IF;
    END IF;

    IF t.data_vencimento_original IS NOT NULL AND t.data_vencimento_original > p_data
       AND coalesce(t.desconto_diario, 0) > 0 THEN
        desconto_dia := t.desconto_diario * (t.data_vencimento_original - p_data);
    END IF;

    total := base + multa + mora + juros;
    IF coalesce(t.abatimento, 0) <= 0 THEN
        total := total - desconto - desconto_dia;
    ELSIF desconto > 0 THEN
        total := total - desconto;
    ELSE
        total := total - desconto_dia;
    END IF;
    RETURN total + coalesce(t.taxa_boleto, 0);
END
$$;
