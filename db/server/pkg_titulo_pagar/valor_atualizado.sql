-- Net value of a title payable on a date (the rule is written down in
-- docs/TITULOS_PAGAR.md): 0 once settled; otherwise the amount less its
-- rebate, plus fine and daily late charge once past due (a due date on a
-- weekend moves to Monday only when the date is that Monday), plus interest,
-- less the discount still valid and the daily discount up to the due date,
-- plus the boleto fee. This form takes the columns the rule reads, so a list
-- passes them from the rows it reads instead of each title being read again.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.valor_atualizado(
    p_data date, p_valor numeric, p_abatimento numeric, p_multa numeric, p_mora_diaria numeric,
    p_valor_juros numeric, p_desconto numeric, p_tipo_desconto varchar, p_data_desconto date,
    p_desconto_diario numeric, p_taxa_boleto numeric, p_data_vencimento_original date, p_data_baixa date)
RETURNS numeric
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    base           numeric;
    referencia     date;
    multa          numeric := 0;
    mora           numeric := 0;
    juros          numeric := 0;
    desconto       numeric := 0;
    desconto_dia   numeric := 0;
    total          numeric;
BEGIN
    IF p_data_baixa IS NOT NULL THEN
        RETURN 0;
    END IF;

    base := coalesce(p_valor, 0);
    IF coalesce(p_abatimento, 0) > 0 THEN
        base := base - p_abatimento;
    END IF;

    referencia := p_data_vencimento_original;
    IF extract(isodow FROM p_data) = 1 AND extract(isodow FROM referencia) = 6 THEN
        referencia := referencia + 2;
    ELSIF extract(isodow FROM p_data) = 1 AND extract(isodow FROM referencia) = 7 THEN
        referencia := referencia + 1;
    END IF;
    IF referencia IS NOT NULL AND p_data > referencia THEN
        IF coalesce(p_multa, 0) > 0 THEN
            multa := p_multa;
        END IF;
        IF coalesce(p_mora_diaria, 0) > 0 THEN
            mora := (p_data - referencia) * p_mora_diaria;
        END IF;
    END IF;

    IF coalesce(p_valor_juros, 0) > 0 THEN
        juros := p_valor_juros;
    END IF;

    IF p_data_desconto IS NOT NULL AND p_data_desconto >= p_data AND coalesce(p_desconto, 0) > 0 THEN
        IF p_tipo_desconto = 'P' THEN
            desconto := p_desconto / 100 * coalesce(p_valor, 0);
        ELSE
            desconto := p_desconto;
        END IF;
    END IF;

    IF p_data_vencimento_original IS NOT NULL AND p_data_vencimento_original > p_data
       AND coalesce(p_desconto_diario, 0) > 0 THEN
        desconto_dia := p_desconto_diario * (p_data_vencimento_original - p_data);
    END IF;

    total := base + multa + mora + juros;
    IF coalesce(p_abatimento, 0) <= 0 THEN
        total := total - desconto - desconto_dia;
    ELSIF desconto > 0 THEN
        total := total - desconto;
    ELSE
        total := total - desconto_dia;
    END IF;
    RETURN total + coalesce(p_taxa_boleto, 0);
END
$$;

-- The same for a stored title: null for a title that does not exist.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.valor_atualizado(p_sequencial_titulo_pagar numeric, p_data date)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT pkg_titulo_pagar.valor_atualizado(p_data, t.valor, t.abatimento, t.multa, t.mora_diaria, t.valor_juros,
                                             t.desconto, t.tipo_desconto, t.data_desconto, t.desconto_diario,
                                             t.taxa_boleto, t.data_vencimento_original, t.data_baixa)
      FROM korva_fin.titulo_pagar t
     WHERE t.sequencial_titulo_pagar = p_sequencial_titulo_pagar
$$;
